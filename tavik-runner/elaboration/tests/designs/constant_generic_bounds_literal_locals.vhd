-- Constants of processes, functions and nested packages whose index constraint is not static keep the
-- bounds of their subtype when a literal gives their value.
entity tb is
  generic (w : integer := 8);
end entity;
architecture rtl of tb is
  function f(n : integer) return integer is
    constant k : bit_vector(n - 1 downto 0) := x"A5";
  begin
    return k'left * 10 + boolean'pos(k'ascending);
  end function;
  package inner is
    constant m : bit_vector(w - 1 downto 0) := x"5A";
  end package;
begin
  process
    constant c : bit_vector(w - 1 downto 0) := x"A5";
  begin
    report "c'left=" & integer'image(c'left) & " c(7)=" & bit'image(c(7)) & " f=" & integer'image(f(8));
    report "m'left=" & integer'image(inner.m'left) & " m(6)=" & bit'image(inner.m(6));
    wait;
  end process;
end architecture;
