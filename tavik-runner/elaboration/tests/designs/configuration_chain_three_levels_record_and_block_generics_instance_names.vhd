library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package types_pkg is
  type cfg_rec is record
    gain : integer;
    name : string(1 to 4);
  end record;
  constant DEF : cfg_rec := (gain => 1, name => "none");
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;
entity leafe is
  generic (C : cfg_rec := DEF; DEPTH : natural := 0);
  port (d : in unsigned(7 downto 0); q : out unsigned(15 downto 0));
end entity;
architecture a of leafe is
begin
  q <= resize(d * to_unsigned(C.gain, 8), 16);
  process begin
    wait for DEPTH * 1 ps;
    report "leaf a " & C.name & " gain=" & integer'image(C.gain) & " depth=" & integer'image(DEPTH) & " at " & leafe'path_name;
    wait;
  end process;
end architecture;
architecture b of leafe is
begin
  q <= resize(d, 16) + C.gain;
  process begin
    wait for DEPTH * 1 ps;
    report "leaf b " & C.name & " gain=" & integer'image(C.gain) & " depth=" & integer'image(DEPTH) & " at " & leafe'instance_name;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;
entity mid is
  generic (G : integer := 2);
  port (d : in unsigned(7 downto 0); q : out unsigned(15 downto 0));
end entity;
architecture rtl of mid is
  component leafe
    generic (C : cfg_rec := DEF; DEPTH : natural := 0);
    port (d : in unsigned(7 downto 0); q : out unsigned(15 downto 0));
  end component;
  signal q1, q2 : unsigned(15 downto 0);
begin
  b1 : block
    generic (BG : integer);
    generic map (BG => G * 3);
  begin
    l1 : leafe generic map (C => (gain => BG, name => "l1__"), DEPTH => 2) port map (d, q1);
  end block;
  l2 : leafe generic map (DEPTH => 2) port map (d => d, q => q2);
  q <= q1 + q2;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity upper is
  generic (H : integer := 1);
  port (d : in unsigned(7 downto 0); q : out unsigned(15 downto 0));
end entity;
architecture rtl of upper is
  component mid
    generic (G : integer := 2);
    port (d : in unsigned(7 downto 0); q : out unsigned(15 downto 0));
  end component;
begin
  m : mid generic map (G => H + 1) port map (d, q);
end architecture;

configuration mid_cfg of mid is
  for rtl
    for b1
      for l1 : leafe
        use entity work.leafe;
        for b
        end for;
      end for;
    end for;
    for l2 : leafe
      use entity work.leafe(a) generic map (C => (gain => G, name => "l2__"), DEPTH => 3);
    end for;
  end for;
end configuration;

configuration upper_cfg of upper is
  for rtl
    for m : mid
      use configuration work.mid_cfg generic map (G => H * 10);
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity bench is
  generic (TOPH : integer := 2);
end entity;
architecture sim of bench is
  component upper
    generic (H : integer := 1);
    port (d : in unsigned(7 downto 0); q : out unsigned(15 downto 0));
  end component;
  signal d : unsigned(7 downto 0) := to_unsigned(4, 8);
  signal q : unsigned(15 downto 0);
begin
  u : upper generic map (H => TOPH) port map (d, q);
  process begin
    wait for 1 ns;
    report "q=" & integer'image(to_integer(q));
    if q /= 4 + 60 + 80 then
      report "mismatch" severity failure;
    end if;
    std.env.finish;
  end process;
end architecture;

configuration tb of bench is
  for sim
    for u : upper
      use configuration work.upper_cfg;
    end for;
  end for;
end configuration;
