-- A bench that counts a detector's state changes through an external name, reads its generic and
-- counter the same way, forces the detector's input port and its own reset, then releases them.
library ieee;
use ieee.std_logic_1164.all;

package fsm_pkg is
  type state_t is (S_IDLE, S_ONE, S_TWO, S_DONE);
  type state_count_t is array (state_t) of natural;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.fsm_pkg.all;

entity detector is
  generic (PATTERN : std_logic_vector(2 downto 0) := "101");
  port (clk, rst, din : in std_logic; found : out std_logic);
end entity;

architecture rtl of detector is
  signal state : state_t := S_IDLE;
  signal hits : natural := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= S_IDLE;
      else
        case state is
          when S_IDLE =>
            if din = PATTERN(2) then state <= S_ONE; end if;
          when S_ONE =>
            if din = PATTERN(1) then state <= S_TWO; else state <= S_IDLE; end if;
          when S_TWO =>
            if din = PATTERN(0) then
              state <= S_DONE;
              hits <= hits + 1;
            else
              state <= S_IDLE;
            end if;
          when S_DONE =>
            state <= S_IDLE;
        end case;
      end if;
    end if;
  end process;
  found <= '1' when state = S_DONE else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.fsm_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, din, found : std_logic := '0';
  signal running : boolean := true;
  constant bits : std_logic_vector(0 to 11) := "101101001011";
begin
  clk <= not clk after 5 ns when running;

  dut : entity work.detector port map (clk => clk, rst => rst, din => din, found => found);

  monitor : process
    alias st is <<signal .tb.dut.state : state_t>>;
    variable visits : state_count_t := (others => 0);
  begin
    wait until rising_edge(clk);
    while running loop
      wait until st'event or not running;
      if st'event then
        visits(st) := visits(st) + 1;
      end if;
    end loop;
    for s in state_t loop
      report "state " & state_t'image(s) & " entered " & integer'image(visits(s)) & " times";
    end loop;
    wait;
  end process;

  stim : process
    alias hits is <<signal .tb.dut.hits : natural>>;
    alias pattern is <<constant .tb.dut.PATTERN : std_logic_vector(2 downto 0)>>;
    alias dut_din is <<signal .tb.dut.din : std_logic>>;
    variable n_found : natural := 0;
  begin
    report "pattern " & to_string(pattern);
    rst <= '1';
    wait until falling_edge(clk);
    rst <= '0';
    for i in bits'range loop
      din <= bits(i);
      wait until falling_edge(clk);
      if found = '1' then
        n_found := n_found + 1;
      end if;
    end loop;
    report "found " & integer'image(n_found) & " hits " & integer'image(hits);
    -- hold the DUT's input high whatever the bench drives
    dut_din <= force '1';
    din <= '0';
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    report "forced din " & to_string(dut_din) & " bench din " & to_string(din) & " state " & state_t'image(<<signal .tb.dut.state : state_t>>);
    dut_din <= release;
    wait until falling_edge(clk);
    report "released din " & to_string(dut_din) & " state " & state_t'image(<<signal .tb.dut.state : state_t>>);
    -- force the bench's own reset for two cycles
    rst <= force '1';
    wait until falling_edge(clk);
    report "rst forced " & to_string(rst) & " state " & state_t'image(<<signal .tb.dut.state : state_t>>);
    rst <= release;
    wait for 0 ns;
    report "rst released " & to_string(rst);
    running <= false;
    wait for 10 ns;
    report "done at " & to_string(now, ns);
    std.env.stop(0);
    wait;
  end process;
end architecture;
