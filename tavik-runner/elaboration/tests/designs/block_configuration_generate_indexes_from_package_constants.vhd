-- Block configurations of generates whose indexes and ranges name constants of a package that a use
-- clause of the block configuration makes visible, and of a generate over an enumeration type.
package consts is
  constant N : integer := 4;
  type color is (red, green, blue);
  constant LAST : integer := N - 1;
end package;
entity leaf is
  generic (V : integer := 0);
  port (o : out integer);
end entity;
architecture p of leaf is begin o <= V; end architecture;
architecture q of leaf is begin o <= -V; end architecture;
use work.consts.all;
entity top is end entity;
architecture rtl of top is
  component leaf is generic (V : integer := 0); port (o : out integer); end component;
  type iv is array (natural range <>) of integer;
  type cv is array (color) of integer;
  signal a : iv(0 to N - 1);
  signal c : cv;
begin
  g : for i in 0 to N - 1 generate
    u : leaf generic map (i + 1) port map (a(i));
  end generate;
  e : for k in color generate
    u : leaf generic map (color'pos(k) + 10) port map (c(k));
  end generate;
  process begin
    wait for 1 ns;
    for i in a'range loop report "a" & integer'image(i) & "=" & integer'image(a(i)); end loop;
    for k in color loop report color'image(k) & "=" & integer'image(c(k)); end loop;
    wait;
  end process;
end architecture;
configuration tb of top is
  for rtl
    use work.consts.all;
    for g(LAST)
      for u : leaf use entity work.leaf(q); end for;
    end for;
    for g(0 to LAST - 1)
      for u : leaf use entity work.leaf(p); end for;
    end for;
    for e(green)
      for u : leaf use entity work.leaf(q); end for;
    end for;
    for e(red to red)
      for u : leaf use entity work.leaf(p); end for;
    end for;
    for e(blue)
      for u : leaf use entity work.leaf(p) generic map (V => V * 100); end for;
    end for;
  end for;
end configuration;
