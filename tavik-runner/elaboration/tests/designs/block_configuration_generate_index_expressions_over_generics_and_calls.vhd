-- Block configurations of for generate iterations whose index is written as an expression over a generic,
-- a package constant or a call: `for g(W - 1)`, `for g(LAST - 1)`, `for g(mid(W))`, `for e(color'succ(red))`.
package k is
  constant LAST : natural := 3;
  type color is (red, green, blue);
  function mid(n : natural) return natural;
end package;
package body k is
  function mid(n : natural) return natural is
  begin
    return n / 2;
  end function;
end package body;

use work.k.all;
entity leaf is
  generic (V : integer := 0; TAG : string := "?");
end entity;
architecture x of leaf is
begin
  process begin report "x " & TAG & " " & integer'image(V); wait; end process;
end architecture;
architecture y of leaf is
begin
  process begin report "y " & TAG & " " & integer'image(V); wait; end process;
end architecture;

use work.k.all;
entity row is
  generic (W : natural := 4);
end entity;
architecture s of row is
  component leaf is
    generic (V : integer := 0; TAG : string := "?");
  end component;
begin
  g : for i in 0 to W - 1 generate
    l : leaf generic map (V => i, TAG => "g");
  end generate;
  e : for c in color generate
    l : leaf generic map (V => color'pos(c), TAG => "e");
  end generate;
end architecture;

use work.k.all;
configuration row_cfg of row is
  for s
    for g(W - 1)
      for l : leaf use entity work.leaf(x); end for;
    end for;
    for g(mid(W))
      for l : leaf use entity work.leaf(x) generic map (V => V + 10, TAG => TAG); end for;
    end for;
    for g(LAST - 3)
      for l : leaf use entity work.leaf(x) generic map (V => V + 20, TAG => TAG); end for;
    end for;
    for e(color'succ(red))
      for l : leaf use entity work.leaf(x); end for;
    end for;
  end for;
end configuration;

entity tb is
end entity;
architecture sim of tb is
begin
  r5 : configuration work.row_cfg generic map (W => 5);
end architecture;
