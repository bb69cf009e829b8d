#include "runtime/binding/class_binder.h"
#include "util/library.h"
#include "util/zip_file.h"

namespace util {

void BindZipFile(runtime::Library& library) {
  runtime::BindClass<zipFile, runtime::Runtime&>(library, "zipFile")
      .Field("usecursor", &zipFile::usecursor)
      .Property("datasec", &zipFile::datasec)
      .Property("datasec_len", &zipFile::datasec_len)
      .Property("ctrl_dir", &zipFile::ctrl_dir)
      .Property("ctrl_dir_cnt", &zipFile::ctrl_dir_cnt)
      .Property("eof_ctrl_dir", [] { return zipFile::eof_ctrl_dir; })
      .Property("old_offset", &zipFile::old_offset)
      .Method("Init", &zipFile::Init)
      .Method("add_dir", &zipFile::add_dir)
      .Method("add_file", &zipFile::add_file)
      .Method("AddFileByName", &zipFile::AddFileByName)
      .Method("AddToDataSec", &zipFile::AddToDataSec)
      .Method("file", &zipFile::file)
      .Method("WriteFile", &zipFile::WriteFile)
      .Method("FooterStr", &zipFile::FooterStr)
      .Method("PackField", &zipFile::PackField)
      .Method("gzCompress", &zipFile::gzCompress)
      .Method("UnitTest", &zipFile::UnitTest);
}

}  // namespace util
