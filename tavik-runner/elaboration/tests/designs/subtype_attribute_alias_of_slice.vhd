-- x'SUBTYPE of an alias of a slice, of a signal, a constant or a variable, directly or through another
-- alias, is the slice's subtype: its length and bounds, not those of the whole object.
entity tb is
end entity;
architecture sim of tb is
  signal bits : bit_vector(7 downto 0) := "10110100";
  alias lo is bits(3 downto 0);
  alias lo2 is lo;
  alias mid is lo(2 downto 1);
  constant K : bit_vector(0 to 7) := "01101001";
  alias kmid is K(2 to 5);
begin
  process
    variable v : bit_vector(1 to 6) := "110011";
    alias vs is v(2 to 4);
    variable w : lo'subtype;
    variable w2 : lo2'subtype;
    variable wm : mid'subtype;
    variable wk : kmid'subtype;
    variable wv : vs'subtype;
  begin
    w := lo; w2 := lo2; wm := mid; wk := kmid; wv := vs;
    report "lo " & integer'image(w'length) & " " & integer'image(w'left) & " " & integer'image(w'right) & " " & to_string(w);
    report "lo2 " & integer'image(w2'length) & " " & integer'image(w2'left) & " " & to_string(w2);
    report "mid " & integer'image(wm'length) & " " & integer'image(wm'left) & " " & to_string(wm);
    report "kmid " & integer'image(wk'length) & " " & integer'image(wk'left) & " " & to_string(wk);
    report "vs " & integer'image(wv'length) & " " & integer'image(wv'left) & " " & to_string(wv);
    wait;
  end process;
end architecture;
