// The game's folder in the page (an emscripten JS library): the word lists,
// ALPHA.TXT and the pictures, read from kalundo.data into memory before the
// run starts, as files in the current directory (the root) for the C
// library's file calls; files written there (the "Your words" panel's lists)
// live in memory too, until the page goes. No folders below it. The table of
// packed names and byte ranges is KalundoFileTable, which the build writes
// (web/pack_data.cmake). The page may hand the bytes over itself
// (Module.getPreloadedPackage, as for emscripten's own packages); otherwise
// they are fetched here. Errors are the C library's numbers (emscripten's,
// as its <errno.h> has them): the syscalls return minus the number, the
// fd_ calls the number.

var KalundoDataFiles = {
  $KalundoFiles__postset: 'KalundoFiles.load();',
  $KalundoFiles: {
    files: {},    // name -> { data (Uint8Array, its first `size` bytes used), size, inode }
    streams: [],  // fd -> { file, position, writes, append }
    inodes: 2,
    ENOENT: 44, EBADF: 8, EACCES: 2, EINVAL: 28, ESPIPE: 70, ENOTTY: 59, EISDIR: 31, ENOTDIR: 54, EBUSY: 10,

    // Called as the program's script runs: the run waits for the bytes.
    load: function () {
      var table = KalundoFileTable, size = table['remote_package_size'];
      addRunDependency('kalundo.data');
      var failed = function (error) {
        try {
          abort(String(error));
        } catch (e) {
          // abort() has told the page (Module.onAbort) and throws to stop its caller
        }
      };
      var loaded = function (buffer) {
        if (buffer.byteLength !== size) {
          // A damaged or truncated file, not a fault of the browser's.
          if (Module[KalundoNames.DataDamaged]) Module[KalundoNames.DataDamaged]();
          return failed('kalundo.data holds ' + buffer.byteLength + ' bytes, not ' + size);
        }
        var bytes = new Uint8Array(buffer);
        table['files'].forEach(function (entry) {
          var data = bytes.subarray(entry['start'], entry['end']);
          KalundoFiles.files[entry['filename'].slice(1)] = { data: data, size: data.length, inode: KalundoFiles.inodes++ };
        });
        removeRunDependency('kalundo.data');
      };
      var given = Module['getPreloadedPackage'] ? Module['getPreloadedPackage']('kalundo.data', size) : null;
      if (given) {
        loaded(given);
        return;
      }
      fetch(locateFile('kalundo.data'), { credentials: 'same-origin' }).then(function (response) {
        if (!response.ok) throw new Error('kalundo.data: HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(loaded, failed);
    },

    // A path's name in the folder: "" for the folder itself, null for a path
    // below it (no such folder).
    name: function (path) {
      var parts = UTF8ToString(path).split('/').filter(function (part) { return part !== '' && part !== '.'; });
      if (parts.length > 1) return null;
      return parts.length ? parts[0] : '';
    },

    // Fills a struct stat at buf (emscripten's layout).
    stat: function (buf, mode, size, inode) {
      HEAPU8.fill(0, buf, buf + 88);
      HEAP32[(buf + 8) >> 2] = inode;
      HEAP32[(buf + 12) >> 2] = mode;
      HEAP32[(buf + 16) >> 2] = 1;
      HEAP32[(buf + 40) >> 2] = size;
      HEAP32[(buf + 48) >> 2] = 4096;
      HEAP32[(buf + 52) >> 2] = Math.ceil(size / 512);
      HEAP32[(buf + 80) >> 2] = inode;
    },

    // stat() of a path: 0, or minus an error number.
    statPath: function (path, buf) {
      var name = KalundoFiles.name(path);
      if (name === '') {
        KalundoFiles.stat(buf, 0x41ED, 4096, 1);  // the folder, drwxr-xr-x
        return 0;
      }
      var file = name === null ? null : KalundoFiles.files[name];
      if (!file) return -KalundoFiles.ENOENT;
      KalundoFiles.stat(buf, 0x81A4, file.size, file.inode);  // -rw-r--r--
      return 0;
    },

    // Makes room in a file for `size` bytes.
    reserve: function (file, size) {
      if (size <= file.data.length) return;
      var data = new Uint8Array(Math.max(size, file.data.length * 2, 256));
      data.set(file.data.subarray(0, file.size));
      file.data = data;
    }
  },

  // open(): O_WRONLY 1, O_RDWR 2, O_CREAT 0x40, O_EXCL 0x80, O_TRUNC 0x200,
  // O_APPEND 0x400.
  __syscall_open__deps: ['$KalundoFiles'],
  __syscall_open: function (path, flags, varargs) {
    var name = KalundoFiles.name(path);
    if (name === null) return -KalundoFiles.ENOENT;
    if (name === '') return -KalundoFiles.EISDIR;
    var file = KalundoFiles.files[name], writes = (flags & 3) !== 0;
    if (!file) {
      if (!(flags & 0x40)) return -KalundoFiles.ENOENT;
      file = KalundoFiles.files[name] = { data: new Uint8Array(0), size: 0, inode: KalundoFiles.inodes++ };
    } else if (flags & 0x80 && flags & 0x40) {
      return -20;  // EEXIST
    }
    if (writes && flags & 0x200) {
      file.data = new Uint8Array(0);  // never written into kalundo.data's bytes
      file.size = 0;
    }
    var fd = 3;
    while (KalundoFiles.streams[fd]) ++fd;
    KalundoFiles.streams[fd] = { file: file, position: 0, writes: writes, append: (flags & 0x400) !== 0 };
    return fd;
  },

  __syscall_fcntl64__deps: ['$KalundoFiles'],
  __syscall_fcntl64: function (fd, cmd, varargs) {
    return fd < 3 || KalundoFiles.streams[fd] ? 0 : -KalundoFiles.EBADF;
  },

  // Only the console streams are terminals.
  __syscall_ioctl__deps: ['$KalundoFiles'],
  __syscall_ioctl: function (fd, op, varargs) {
    if (fd < 3) return 0;
    return KalundoFiles.streams[fd] ? -KalundoFiles.ENOTTY : -KalundoFiles.EBADF;
  },

  __syscall_fstat64__deps: ['$KalundoFiles'],
  __syscall_fstat64: function (fd, buf) {
    if (fd < 3) {
      KalundoFiles.stat(buf, 0x21B6, 0, 0);  // a character device, crw-rw-rw-
      return 0;
    }
    var stream = KalundoFiles.streams[fd];
    if (!stream) return -KalundoFiles.EBADF;
    KalundoFiles.stat(buf, 0x81A4, stream.file.size, stream.file.inode);
    return 0;
  },

  __syscall_stat64__deps: ['$KalundoFiles'],
  __syscall_stat64: function (path, buf) {
    return KalundoFiles.statPath(path, buf);
  },

  __syscall_fstatat64__deps: ['$KalundoFiles'],
  __syscall_fstatat64: function (dirfd, path, buf, flags) {
    return KalundoFiles.statPath(path, buf);
  },

  __syscall_rename__deps: ['$KalundoFiles'],
  __syscall_rename: function (old_path, new_path) {
    var from = KalundoFiles.name(old_path), to = KalundoFiles.name(new_path);
    if (from === null || to === null || !KalundoFiles.files[from]) return -KalundoFiles.ENOENT;
    if (from === '' || to === '') return -KalundoFiles.EBUSY;
    if (from !== to) {
      KalundoFiles.files[to] = KalundoFiles.files[from];
      delete KalundoFiles.files[from];
    }
    return 0;
  },

  __syscall_unlink__deps: ['$KalundoFiles'],
  __syscall_unlink: function (path) {
    var name = KalundoFiles.name(path);
    if (name === '') return -KalundoFiles.EISDIR;
    if (name === null || !KalundoFiles.files[name]) return -KalundoFiles.ENOENT;
    delete KalundoFiles.files[name];  // streams still open on it keep it
    return 0;
  },

  __syscall_rmdir__deps: ['$KalundoFiles'],
  __syscall_rmdir: function (path) {
    var name = KalundoFiles.name(path);
    if (name === '') return -KalundoFiles.EBUSY;
    return name !== null && KalundoFiles.files[name] ? -KalundoFiles.ENOTDIR : -KalundoFiles.ENOENT;
  },

  fd_read__deps: ['$KalundoFiles'],
  fd_read: function (fd, iov, iovcnt, pnum) {
    var stream = KalundoFiles.streams[fd];
    if (!stream) {
      if (fd !== 0) return KalundoFiles.EBADF;
      HEAP32[pnum >> 2] = 0;  // stdin: at its end
      return 0;
    }
    var file = stream.file, total = 0;
    for (var i = 0; i < iovcnt; ++i) {
      var at = HEAP32[(iov + i * 8) >> 2], length = HEAP32[(iov + i * 8 + 4) >> 2];
      var count = Math.max(0, Math.min(length, file.size - stream.position));
      HEAPU8.set(file.data.subarray(stream.position, stream.position + count), at);
      stream.position += count;
      total += count;
      if (count < length) break;
    }
    HEAP32[pnum >> 2] = total;
    return 0;
  },

  // Writes into a file; the console streams go to the page's print and
  // printErr, line by line, as emscripten's own.
  fd_write__deps: ['$KalundoFiles', '$SYSCALLS'],
  fd_write: function (fd, iov, iovcnt, pnum) {
    var stream = KalundoFiles.streams[fd], total = 0;
    if (!stream && fd !== 1 && fd !== 2) return KalundoFiles.EBADF;
    if (stream && !stream.writes) return KalundoFiles.EBADF;
    for (var i = 0; i < iovcnt; ++i) {
      var at = HEAP32[(iov + i * 8) >> 2], length = HEAP32[(iov + i * 8 + 4) >> 2];
      if (stream) {
        var file = stream.file;
        if (stream.append) stream.position = file.size;
        KalundoFiles.reserve(file, stream.position + length);
        file.data.set(HEAPU8.subarray(at, at + length), stream.position);
        stream.position += length;
        file.size = Math.max(file.size, stream.position);
      } else {
        for (var j = 0; j < length; ++j) SYSCALLS.printChar(fd, HEAPU8[at + j]);
      }
      total += length;
    }
    HEAP32[pnum >> 2] = total;
    return 0;
  },

  fd_seek__deps: ['$KalundoFiles'],
  fd_seek: function (fd, offset_low, offset_high, whence, newOffset) {
    var stream = KalundoFiles.streams[fd];
    if (!stream) return fd < 3 ? KalundoFiles.ESPIPE : KalundoFiles.EBADF;
    var offset = offset_high * 4294967296 + (offset_low >>> 0);
    var base = whence === 0 ? 0 : whence === 1 ? stream.position : whence === 2 ? stream.file.size : NaN;
    var position = base + offset;
    if (!(position >= 0)) return KalundoFiles.EINVAL;
    stream.position = position;
    HEAP32[newOffset >> 2] = position >>> 0;
    HEAP32[(newOffset + 4) >> 2] = Math.floor(position / 4294967296);
    return 0;
  },

  fd_close__deps: ['$KalundoFiles'],
  fd_close: function (fd) {
    if (fd < 3) return 0;
    if (!KalundoFiles.streams[fd]) return KalundoFiles.EBADF;
    KalundoFiles.streams[fd] = null;
    return 0;
  }
};

mergeInto(LibraryManager.library, KalundoDataFiles);
