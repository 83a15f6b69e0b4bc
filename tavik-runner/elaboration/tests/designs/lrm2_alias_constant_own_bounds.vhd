-- Indexes and slices of an alias with bounds of its own, of a constant, folded at analysis and at run time.
-- GHDL 2.0 indexes such aliases by the bounds of the constant, against the language; the expected output
-- follows the language.
entity tb is
end entity tb;
architecture sim of tb is
  subtype byte is bit_vector(7 downto 0);
  constant mask : byte := x"0F";
  alias swapped : bit_vector(0 to 7) is mask;
  alias same : bit_vector is mask;
  alias again : bit_vector(1 to 8) is swapped;
begin
  process
    variable i : integer := 0;
    constant cm : byte := x"0F";
    alias cs : bit_vector(0 to 7) is cm;
  begin
    report bit'image(swapped(i)) & bit'image(swapped(0)) & to_string(swapped(0 to 1)) & bit'image(cs(0)) & bit'image(cs(i));
    report bit'image(same(0)) & bit'image(again(1)) & bit'image(again(8)) & to_string(again(7 to 8)) & to_string(same(1 downto 0));
    wait;
  end process;
end architecture sim;
