-- components declared in a package; if-generate alternatives, case-generate and a hierarchical configuration
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pipe_comp_pkg is
  component pipe_reg is
    generic (WIDTH : positive := 8; RESET_VAL : std_logic_vector := "0");
    port (clk, rst : in std_logic; en : in std_logic := '1';
          d : in std_logic_vector(WIDTH - 1 downto 0);
          q : out std_logic_vector(WIDTH - 1 downto 0));
  end component;

  component pipe_adder is
    generic (N : natural);
    port (a, b : in unsigned(N - 1 downto 0); cin : in std_ulogic; s : out unsigned(N downto 0));
  end component pipe_adder;
end package;

library ieee;
use ieee.std_logic_1164.all;

entity pipe_reg is
  generic (WIDTH : positive := 8; RESET_VAL : std_logic_vector := "0");
  port (clk, rst : in std_logic; en : in std_logic := '1';
        d : in std_logic_vector(WIDTH - 1 downto 0);
        q : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of pipe_reg is
  function expand(v : std_logic_vector; n : positive) return std_logic_vector is
    variable r : std_logic_vector(n - 1 downto 0) := (others => v(v'right));
  begin
    if v'length >= n then
      r := v(v'right + n - 1 downto v'right) when v'ascending = false else v(v'left to v'left + n - 1);
    end if;
    return r;
  end function;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst then
        q <= expand(RESET_VAL, WIDTH);
      elsif en = '1' then
        q <= d;
      end if;
    end if;
  end process;
end architecture;

architecture behav of pipe_reg is
begin
  q <= (others => '0') when rst = '1' else d when rising_edge(clk) and en = '1';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pipe_adder is
  generic (N : natural);
  port (a, b : in unsigned(N - 1 downto 0); cin : in std_ulogic; s : out unsigned(N downto 0));
end entity;

architecture rtl of pipe_adder is
begin
  s <= ('0' & a) + ('0' & b) + cin;
end architecture;

-- a structural design with nested generates, blocks and a hierarchical configuration
library ieee;
use ieee.std_logic_1164.all;
use work.pipe_comp_pkg.all;

entity pipe is
  generic (STAGES : positive := 3; W : positive := 8; USE_BEHAV : boolean := false);
  port (clk, rst : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture struct of pipe is
  type stage_data_t is array (0 to STAGES) of std_logic_vector(W - 1 downto 0);
  signal s : stage_data_t;
  component reg_local
    generic (WIDTH : positive);
    port (clk, rst : in std_logic; d : in std_logic_vector(WIDTH - 1 downto 0);
          q : out std_logic_vector(WIDTH - 1 downto 0));
  end component;
begin
  s(0) <= d;
  stage_g : for i in 1 to STAGES generate
    alt_g : if first : i = 1 generate
      u : pipe_reg generic map (WIDTH => W) port map (clk => clk, rst => rst, d => s(i - 1), q => s(i));
    elsif odd : i mod 2 = 1 generate
      u : reg_local generic map (WIDTH => W) port map (clk, rst, s(i - 1), s(i));
    else even : generate
      blk : block
        port (bclk : in std_logic; bd : in std_logic_vector(W - 1 downto 0); bq : out std_logic_vector(W - 1 downto 0));
        port map (bclk => clk, bd => s(i - 1), bq => s(i));
      begin
        u : pipe_reg generic map (WIDTH => W) port map (clk => bclk, rst => rst, d => bd, q => bq);
      end block;
    end generate;
  end generate;
  mode : case USE_BEHAV generate
    when true =>
      q <= s(STAGES);
    when false =>
      q <= s(STAGES) when rst = '0' else (others => '0');
  end generate;
end architecture;

configuration pipe_cfg of pipe is
  for struct
    for stage_g(1)
      for alt_g(first)
        for u : pipe_reg
          use entity work.pipe_reg(rtl);
        end for;
      end for;
    end for;
    for stage_g(2 to 3)
      for alt_g(odd)
        for all : reg_local
          use entity work.pipe_reg(behav) generic map (WIDTH => WIDTH, RESET_VAL => "1")
            port map (clk => clk, rst => rst, en => open, d => d, q => q);
        end for;
      end for;
      for alt_g(even)
        for blk
          for u : pipe_reg
            use entity work.pipe_reg(rtl);
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
entity pipe_cfg_top is
end entity;

architecture tb of pipe_cfg_top is
  signal clk, rst : std_logic := '0';
  signal d, q : std_logic_vector(7 downto 0);
  component pipe is
    generic (STAGES : positive := 3; W : positive := 8; USE_BEHAV : boolean := false);
    port (clk, rst : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
  end component;
begin
  u1 : configuration work.pipe_cfg generic map (STAGES => 3, W => 8) port map (clk, rst, d, q);
  u2 : pipe port map (clk => clk, rst => rst, d => d, q => open);
end architecture;

configuration pipe_cfg_top_cfg of pipe_cfg_top is
  for tb
    for u2 : pipe
      use configuration work.pipe_cfg;
    end for;
  end for;
end configuration;
