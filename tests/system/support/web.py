"""An HTTP server on loopback."""

import functools
import http.server
import threading


class Server:
    """Serves a folder as Python's own server does, listings included.

    `routes` maps a path to a function that answers in its place, given the request handler.
    `requests` collects the handlers, each with its `path` and `headers`.
    """

    def __init__(self, folder, routes=None, tls_context=None):
        self.routes = routes or {}
        self.requests = []
        handler = functools.partial(_Handler, self, directory=str(folder))
        self._server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        if tls_context:
            self._server.socket = tls_context.wrap_socket(self._server.socket, server_side=True)
        self.host = f"127.0.0.1:{self._server.server_port}"
        self.url = f"{'https' if tls_context else 'http'}://{self.host}"
        threading.Thread(target=self._server.serve_forever, args=[0.05], daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._server.shutdown()
        self._server.server_close()


def reply(body, status=200, length=None):
    """A route with a fixed answer. A `length` beyond the body's makes a transfer that breaks off."""
    def route(request):
        request.send_response(status)
        request.send_header("Content-Length", str(len(body) if length is None else length))
        request.end_headers()
        request.wfile.write(body)

    return route


class _Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, owner, *arguments, **options):
        self._owner = owner
        super().__init__(*arguments, **options)

    def do_GET(self):
        self._owner.requests.append(self)
        route = self._owner.routes.get(self.path.partition("?")[0])
        try:
            route(self) if route else super().do_GET()
        except ConnectionError:
            pass  # Clients may cancel.

    def log_message(self, *_):
        pass
