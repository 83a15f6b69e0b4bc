-- Associations and configurations: individually associated formals (slices,
-- elements, record subelements, generic array elements), configuration
-- declarations binding instances inside blocks and nested generates through
-- other configurations, with incremental generic maps.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package r2ac_types_pkg is
  type sub_t is record x : std_logic; y : std_logic_vector(1 downto 0); end record;
  type rec_t is record a : std_logic; sub : sub_t; v : std_logic_vector(3 downto 0); end record;
  type rec_arr is array (0 to 1) of rec_t;
end package;
library ieee;
use ieee.std_logic_1164.all;
use work.r2ac_types_pkg.all;
entity r2ac_sub is
  generic (W : positive := 8; IV : integer_vector(0 to 2) := (0, 0, 0));
  port (d : in std_logic_vector(W - 1 downto 0); u : in std_logic_vector(0 to 3);
        r : in rec_t; ra : in rec_arr; q : out std_logic_vector(W - 1 downto 0); qr : out rec_t);
end entity;
architecture rtl of r2ac_sub is
begin
  q <= d;
  qr <= r;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.r2ac_types_pkg.all;
entity r2ac_indiv is
  generic (W : positive := 8; WW : positive := 8);
  port (a, b : in std_logic_vector(W - 1 downto 0); o : out std_logic_vector(2 * W - 1 downto 0));
end entity;
architecture rtl of r2ac_indiv is
  signal r : rec_t;
  signal s0, s1, s2 : std_logic;
  signal ra : rec_arr;
begin
  u0 : entity work.r2ac_sub
    generic map (W => 8, IV(0) => 1, IV(1 to 2) => (2, 3))
    port map (
      d(3 downto 0) => a(3 downto 0),
      d(7 downto 4) => b(7 downto 4),
      u(2 to 3) => "01",
      u(0) => s0,
      u(1) => s1,
      r.sub.y => "10",
      r.a => s2,
      r.v(3 downto 2) => a(1 downto 0),
      r.sub.x => '0',
      r.v(1 downto 0) => b(1 downto 0),
      ra(1) => r,
      ra(0).a => '1',
      ra(0).sub => r.sub,
      ra(0).v => a(3 downto 0),
      q(7 downto 4) => o(7 downto 4),
      q(3 downto 0) => o(3 downto 0),
      qr.a => s0,
      qr.sub => ra(1).sub,
      qr.v => o(2 * W - 1 downto 2 * W - 4));
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity r2ac_leaf is
  generic (W : positive := 8; NAME : string := "leaf");
  port (d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
end entity;
architecture rtl of r2ac_leaf is begin q <= d; end architecture;
architecture inv of r2ac_leaf is begin q <= not d; end architecture;
configuration r2ac_leaf_inv of r2ac_leaf is
  for inv end for;
end configuration;
library ieee;
use ieee.std_logic_1164.all;
entity r2ac_mid is
  generic (N : positive := 2);
  port (d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
end entity;
architecture rtl of r2ac_mid is
  component r2ac_leaf is
    generic (W : positive := 8; NAME : string := "leaf");
    port (d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
  end component;
  for first : r2ac_leaf use entity work.r2ac_leaf(rtl);
  signal t : std_logic_vector(7 downto 0);
begin
  first : r2ac_leaf port map (d => d, q => t);
  b : block
  begin
    g : if N > 1 generate
      lanes : for i in 0 to 1 generate
        u : r2ac_leaf generic map (W => 4) port map (d => t(4 * i + 3 downto 4 * i), q => q(4 * i + 3 downto 4 * i));
      end generate;
    end generate;
    g2 : if N <= 1 generate
      q <= t;
    end generate;
  end block;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity r2ac_top is
  port (d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
end entity;
architecture rtl of r2ac_top is
  component r2ac_mid is
    generic (N : positive := 2);
    port (d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
  end component;
begin
  m : r2ac_mid port map (d, q);
end architecture;
configuration r2ac_mid_cfg of r2ac_mid is
  for rtl
    for first : r2ac_leaf
      generic map (NAME => "first");
    end for;
    for b
      for g
        for lanes(0)
          for u : r2ac_leaf use configuration work.r2ac_leaf_inv generic map (W => 4, NAME => "lane0"); end for;
        end for;
        for lanes(1)
          for all : r2ac_leaf use entity work.r2ac_leaf(rtl); end for;
        end for;
      end for;
    end for;
  end for;
end configuration;
configuration r2ac_top_cfg of r2ac_top is
  for rtl
    for m : r2ac_mid
      use configuration work.r2ac_mid_cfg generic map (N => 2);
    end for;
  end for;
end configuration;
