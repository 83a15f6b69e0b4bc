context util_ctx is
  library utl; use utl.util_pkg.all;
end context;
