-- External constant names of aliases of parts of constants and generics: slices, elements and record
-- fields, read through the name's own index ranges when its subtype gives them; a constant whose bounds
-- read a generic.
entity dut is
  generic (w : integer := 8; g : bit_vector(3 downto 0) := "1001");
end entity;
architecture rtl of dut is
  type rec is record
    a : integer;
    b : bit_vector(3 downto 0);
  end record;
  constant c : bit_vector(w - 1 downto 0) := x"A5";
  constant r : rec := (a => 7, b => "0110");
  alias lo is c(3 downto 0);
  alias hi : bit_vector(0 to 3) is c(7 downto 4);
  alias c2 is c(2);
  alias ra is r.a;
  alias rb is r.b;
  alias g_lo is g(1 downto 0);
begin
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  u : entity work.dut generic map (w => 8, g => "0110");
  process
    alias l is <<constant .tb.u.lo : bit_vector>>;
    alias lv is <<constant .tb.u.lo : bit_vector(0 to 3)>>;
    alias h is <<constant .tb.u.hi : bit_vector>>;
    alias e is <<constant .tb.u.c2 : bit>>;
    alias a is <<constant .tb.u.ra : integer>>;
    alias b is <<constant .tb.u.rb : bit_vector(3 downto 0)>>;
    constant gl : bit_vector(1 downto 0) := <<constant .tb.u.g_lo : bit_vector>>;
  begin
    report "l=" & to_string(l) & " l'left=" & integer'image(l'left) & " lv(0)=" & bit'image(lv(0))
      & " h=" & to_string(h) & " h'left=" & integer'image(h'left) & " e=" & bit'image(e);
    report "a=" & integer'image(a) & " b=" & to_string(b) & " gl=" & to_string(gl);
    wait;
  end process;
end architecture;
