package str_pkg is
  constant PAD : character;
  function hex(n : natural; digits : positive) return string;
  function padded(s : string; width : natural) return string;
end package str_pkg;
