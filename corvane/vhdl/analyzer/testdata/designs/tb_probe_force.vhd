-- White-box checks through external names: probing internal signals of a
-- nested design, forcing and releasing them, and reading package state.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package dbg_state_pkg is
  signal dbg_error_count : natural := 0;
  signal dbg_verbose : boolean;
  constant DBG_LEVEL : natural := 2;
end package dbg_state_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity pipe_stage is
  generic (W : positive := 8);
  port (clk : in std_logic; d : in unsigned(W - 1 downto 0); q : out unsigned(W - 1 downto 0));
end entity pipe_stage;

architecture rtl of pipe_stage is
  signal stage_reg : unsigned(W - 1 downto 0) := (others => '0');
  signal valid_q   : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      stage_reg <= d + 1;
      valid_q   <= '1';
    end if;
  end process;
  q <= stage_reg;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity pipe_top is
  generic (STAGES : positive := 4);
  port (clk : in std_logic; din : in unsigned(7 downto 0); dout : out unsigned(7 downto 0));
end entity pipe_top;

architecture rtl of pipe_top is
  type data_array_t is array (0 to STAGES) of unsigned(7 downto 0);
  signal chain : data_array_t;
  signal mode_r : std_logic_vector(1 downto 0) := "00";
begin
  chain(0) <= din;
  gen_st : for i in 0 to STAGES - 1 generate
    st : entity work.pipe_stage
      generic map (W => 8)
      port map (clk => clk, d => chain(i), q => chain(i + 1));
  end generate gen_st;
  dout <= chain(STAGES);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;

entity tb_probe_force is
end entity tb_probe_force;

architecture sim of tb_probe_force is
  constant N : positive := 4;
  signal clk  : std_logic := '0';
  signal din  : unsigned(7 downto 0) := x"00";
  signal dout : unsigned(7 downto 0);
  signal done : boolean := false;

  alias err_count is <<signal @work.dbg_state_pkg.dbg_error_count : natural>>;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.pipe_top
    generic map (STAGES => N)
    port map (clk => clk, din => din, dout => dout);

  probe : block
    alias stage0_reg is <<signal .tb_probe_force.dut.gen_st(0).st.stage_reg : unsigned(7 downto 0)>>;
    alias last_valid is <<signal dut.gen_st(N - 1).st.valid_q : std_logic>>;
    alias top_chain  is <<signal .tb_probe_force.dut.chain : unsigned>>;
  begin
    process
      variable seen : natural := 0;
    begin
      wait until rising_edge(clk) and last_valid = '1';
      loop
        wait until rising_edge(clk);
        exit when done;
        if stage0_reg /= din + 1 and stage0_reg'last_event > 0 ns then
          seen := seen + 1;
        end if;
      end loop;
      report "stage0 differences: " & to_string(seen) & ", chain length "
        & integer'image(top_chain'length);
      wait;
    end process;
  end block probe;

  stimulus : process
    alias mode is <<signal .tb_probe_force.dut.mode_r : std_logic_vector(1 downto 0)>>;
    alias verbose is <<signal @work.dbg_state_pkg.dbg_verbose : boolean>>;
    constant level : natural := <<constant @work.dbg_state_pkg.dbg_level : natural>>;
  begin
    verbose <= level > 1;
    for i in 1 to 20 loop
      din <= to_unsigned(i, 8);
      wait until rising_edge(clk);
    end loop;
    mode <= force "11";
    << signal .tb_probe_force.dut.gen_st(2).st.stage_reg : unsigned(7 downto 0) >> <= force x"A5";
    wait for 30 ns;
    assert mode = "11" report "forced mode lost" severity error;
    << signal .tb_probe_force.dut.gen_st(2).st.stage_reg : unsigned(7 downto 0) >> <= release;
    mode <= release;
    dout <= force out x"00";
    wait for 10 ns;
    dout <= release out;
    err_count <= err_count + 1;
    wait for 10 ns;
    if err_count > 0 then
      report "errors: " & natural'image(err_count) severity warning;
    end if;
    done <= true;
    wait for 20 ns;
    std.env.stop;
    wait;
  end process stimulus;
end architecture sim;
