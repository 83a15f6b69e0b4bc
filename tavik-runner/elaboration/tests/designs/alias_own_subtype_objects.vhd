-- x'SUBTYPE of aliases with subtypes of their own, of a signal, a constant and a variable, and of aliases
-- of them; an assignment through the alias writes the element at the same position of the object.
entity tb is
end entity;
architecture sim of tb is
  signal bits : bit_vector(7 downto 0) := "10110100";
  alias lc : bit_vector(1 to 4) is bits(3 downto 0);
  alias lu : bit_vector is lc;
  alias m is lc(2 to 3);
  constant K : bit_vector(0 to 7) := "01101001";
  alias kd : bit_vector(4 downto 1) is K(2 to 5);
  signal s : lc'subtype;
begin
  process
    variable v : bit_vector(1 to 6) := "110011";
    alias vu : bit_vector is v(2 to 4);
    alias vc : bit_vector(10 downto 8) is v(2 to 4);
    variable wu : lu'subtype;
    variable wm : m'subtype;
    variable wk : kd'subtype;
    variable wvu : vu'subtype;
    variable wvc : vc'subtype;
  begin
    wu := lu; wm := m; wk := kd; wvu := vu; wvc := vc;
    report "s " & integer'image(s'length) & " " & integer'image(s'left) & " " & integer'image(s'right);
    report "lu " & integer'image(wu'length) & " " & integer'image(wu'left) & " " & integer'image(wu'right) & " " & to_string(wu);
    report "m " & integer'image(wm'length) & " " & integer'image(wm'left) & " " & integer'image(wm'right) & " " & to_string(wm);
    report "kd " & integer'image(wk'length) & " " & integer'image(wk'left) & " " & integer'image(wk'right) & " " & to_string(wk) & " " & bit'image(kd(4));
    report "vu " & integer'image(wvu'length) & " " & integer'image(wvu'left) & " " & integer'image(wvu'right) & " " & to_string(wvu);
    report "vc " & integer'image(wvc'length) & " " & integer'image(wvc'left) & " " & integer'image(wvc'right) & " " & to_string(wvc) & " " & bit'image(vc(10));
    vc(9) := '1';
    report "v " & to_string(v);
    wait;
  end process;
end architecture;
