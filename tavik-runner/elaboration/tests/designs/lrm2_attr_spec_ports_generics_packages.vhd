package cfg is
  attribute unit_name : string;
  constant width : natural := 8;
  attribute unit_name of width : constant is "bits";
  function scale (x : natural) return natural;
  attribute unit_name of scale : function is "scaler";
end package cfg;

package body cfg is
  function scale (x : natural) return natural is
  begin
    return x * width;
  end function;
end package body cfg;

use work.cfg.all;

entity child is
  generic (depth : positive := 4);
  port (din : in bit_vector(width - 1 downto 0); dout : out natural);
  attribute unit_name of depth : constant is "entries";
  attribute unit_name of din : signal is "data in";
  attribute unit_name of dout : signal is "data out";
end entity child;

architecture rtl of child is
begin
  process (din)
    variable ones : natural;
  begin
    ones := 0;
    for i in din'range loop
      if din(i) = '1' then
        ones := ones + 1;
      end if;
    end loop;
    dout <= ones * depth;
  end process;
  process
  begin
    report depth'unit_name & " " & din'unit_name & " " & dout'unit_name & " " & integer'image(depth);
    wait;
  end process;
end architecture rtl;

library work;
use work.cfg;

entity tb is
end entity tb;

architecture sim of tb is
  signal d : bit_vector(7 downto 0) := x"0F";
  signal n : natural;
begin
  u : entity work.child generic map (depth => 3) port map (din => d, dout => n);
  process
  begin
    wait for 1 ns;
    assert n = 12 report integer'image(n);
    report cfg.width'unit_name & " " & work.cfg.scale'unit_name & " " & integer'image(cfg.scale(2));
    wait;
  end process;
end architecture sim;
