library utl; use utl.util_pkg.all;
entity adder is port(a : in integer; y : out integer); end;
architecture rtl of adder is begin y <= twice(a); end;
architecture alt of adder is begin y <= twice(a) + 1; end;
