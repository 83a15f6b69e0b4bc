-- Generate-heavy structure: an adder tree built by nested for-generates with
-- if/elsif/else and case generates carrying alternative labels, generate
-- declarative parts, a generate over an enumeration range, guarded blocks
-- with a disconnection, entity statements, and a configuration that binds
-- components inside generate blocks by index and alternative label.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package r2gt_pkg is
  function clog2 (n : positive) return natural;
  type lane_kind_t is (LANE_PASS, LANE_INVERT, LANE_REGISTER, LANE_ZERO);
  type lane_kinds_t is array (natural range <>) of lane_kind_t;
  component r2gt_add is
    generic (W : positive);
    port (a, b : in unsigned(W - 1 downto 0); s : out unsigned(W downto 0));
  end component;
  component r2gt_reg is
    generic (W : positive; RESET_VALUE : natural := 0);
    port (clk : in std_logic; d : in std_logic_vector(W - 1 downto 0);
          q : out std_logic_vector(W - 1 downto 0));
  end component;
end package;

package body r2gt_pkg is
  function clog2 (n : positive) return natural is
  begin
    if n <= 1 then
      return 0;
    else
      return 1 + clog2((n + 1) / 2);
    end if;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity r2gt_add is
  generic (W : positive);
  port (a, b : in unsigned(W - 1 downto 0); s : out unsigned(W downto 0));
begin
  assert W <= 64 report "adder too wide: " & integer'image(W) severity failure;
end entity;

architecture rtl of r2gt_add is
begin
  s <= resize(a, W + 1) + b;
end architecture;

architecture carry_save of r2gt_add is
  signal c : unsigned(W downto 0);
begin
  c(0) <= '0';
  bits : for i in 0 to W - 1 generate
    s(i) <= a(i) xor b(i) xor c(i);
    c(i + 1) <= (a(i) and b(i)) or (c(i) and (a(i) xor b(i)));
  end generate;
  s(W) <= c(W);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity r2gt_reg is
  generic (W : positive; RESET_VALUE : natural := 0);
  port (clk : in std_logic; d : in std_logic_vector(W - 1 downto 0);
        q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of r2gt_reg is
begin
  q <= d when rising_edge(clk);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2gt_pkg.all;

entity r2gt_tree is
  generic (
    N     : positive := 8;
    W     : positive := 8;
    KINDS : lane_kinds_t := (LANE_PASS, LANE_INVERT, LANE_REGISTER, LANE_ZERO)
  );
  port (
    clk  : in  std_logic;
    din  : in  std_logic_vector(N * W - 1 downto 0);
    sum  : out unsigned(W + clog2(N) - 1 downto 0);
    lane : out std_logic_vector(KINDS'length * W - 1 downto 0)
  );
end entity;

architecture rtl of r2gt_tree is
  constant LEVELS : natural := clog2(N);
  constant OUT_W  : positive := W + LEVELS;
  type level_t is array (0 to N - 1) of unsigned(OUT_W - 1 downto 0);
  type tree_t is array (0 to LEVELS) of level_t;
  signal tree : tree_t := (others => (others => (others => '0')));
begin
  leaves : for i in 0 to N - 1 generate
    tree(0)(i) <= resize(unsigned(din((i + 1) * W - 1 downto i * W)), OUT_W);
  end generate leaves;

  levels_g : for l in 1 to LEVELS generate
    constant COUNT : natural := (N + 2 ** l - 1) / 2 ** l;
    constant LW    : positive := W + l - 1;
  begin
    nodes : for k in 0 to COUNT - 1 generate
      pair : if two : 2 * k + 1 < (N + 2 ** (l - 1) - 1) / 2 ** (l - 1) generate
        signal s : unsigned(LW downto 0);
      begin
        add : r2gt_add
          generic map (W => LW)
          port map (
            a => tree(l - 1)(2 * k)(LW - 1 downto 0),
            b => tree(l - 1)(2 * k + 1)(LW - 1 downto 0),
            s => s);
        tree(l)(k) <= resize(s, OUT_W);
      else single : generate
        tree(l)(k) <= tree(l - 1)(2 * k);
      end generate pair;
    end generate nodes;
  end generate levels_g;

  sum <= tree(LEVELS)(0);

  lanes : for j in KINDS'range generate
    alias lane_in : std_logic_vector(W - 1 downto 0) is din((j + 1) * W - 1 downto j * W);
    alias lane_out : std_logic_vector(W - 1 downto 0) is lane((j + 1) * W - 1 downto j * W);
  begin
    kind : case KINDS(j) generate
      when pass_l : LANE_PASS =>
        lane_out <= lane_in;
      when inv_l : LANE_INVERT =>
        lane_out <= not lane_in;
      when reg_l : LANE_REGISTER =>
        r : r2gt_reg generic map (W => W, RESET_VALUE => j)
                     port map (clk => clk, d => lane_in, q => lane_out);
      when others =>
        lane_out <= (others => '0');
    end generate kind;
  end generate lanes;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.r2gt_pkg.all;

entity r2gt_lane_flags is
  port (
    clk   : in  std_logic;
    en    : in  std_logic;
    flags : out std_logic_vector(lane_kind_t'pos(lane_kind_t'high) downto 0);
    shared_bus : out std_logic
  );
end entity;

architecture rtl of r2gt_lane_flags is
  signal bus_line : std_logic bus;
  disconnect bus_line : std_logic after 0 ns;
begin
  per_kind : for k in lane_kind_t generate
    flags(lane_kind_t'pos(k)) <= '1' when k = LANE_REGISTER or k = lane_kind_t'low else '0';
  end generate;

  drive : block (en = '1' and clk = '1')
  begin
    bus_line <= guarded '1';
  end block drive;

  hold : block (en = '0')
    signal latched : std_logic register := '0';
    disconnect latched : std_logic after 1 ns;
  begin
    latched <= guarded clk;
    bus_line <= guarded latched;
  end block hold;

  shared_bus <= bus_line;
end architecture;

configuration r2gt_tree_cfg of r2gt_tree is
  for rtl
    for levels_g(1)
      for nodes(0)
        for pair(two)
          for all : r2gt_add
            use entity work.r2gt_add(rtl);
          end for;
        end for;
      end for;
      for nodes(1 to 3)
        for pair(two)
          for add : r2gt_add
            use entity work.r2gt_add(carry_save);
          end for;
        end for;
      end for;
    end for;
    for levels_g(2 to 3)
      for nodes
        for pair(two)
          for add : r2gt_add
            use entity work.r2gt_add(carry_save);
          end for;
        end for;
        for pair(single)
        end for;
      end for;
    end for;
    for lanes
      for kind(reg_l)
        for r : r2gt_reg
          use entity work.r2gt_reg(rtl) generic map (W => W, RESET_VALUE => 0);
        end for;
      end for;
    end for;
  end for;
end configuration;
