-- 'PRED, 'SUCC, 'LEFTOF and 'RIGHTOF of a subtype take only values of the subtype's range: the predecessor of
-- a state above the subtype's high bound is an error even where the base type has one. GHDL 2.0 returns the
-- base type's predecessor; the expected output follows the language.
library ieee;
use ieee.std_logic_1164.all;

entity seq is
  port (clk : in std_logic;
        go : in std_logic;
        phase : out natural);
end entity seq;

architecture rtl of seq is
  type state_t is (reset, fetch, decode, execute, writeback, halted);
  subtype busy_t is state_t range fetch to writeback;
  signal st : state_t := reset;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      case st is
        when reset =>
          if go = '1' then
            st <= busy_t'low;
          end if;
        when busy_t =>
          if st = busy_t'high then
            st <= halted;
          else
            st <= busy_t'succ(st);
          end if;
        when halted =>
          -- one step back from halted through the busy states' attribute: halted is not a busy state
          st <= busy_t'pred(st);
      end case;
    end if;
  end process;
  phase <= state_t'pos(st);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type state_t is (reset, fetch, decode, execute, writeback, halted);
  subtype busy_t is state_t range fetch to writeback;
  signal clk : std_logic := '0';
  signal go : std_logic := '0';
  signal phase : natural;
begin
  clk <= not clk after 5 ns;
  dut : entity work.seq port map (clk, go, phase);

  process
    variable s : state_t := fetch;
  begin
    -- inside the subtype every attribute works as on the base type
    assert busy_t'succ(fetch) = decode and busy_t'pred(writeback) = execute;
    assert busy_t'leftof(decode) = fetch and busy_t'rightof(execute) = writeback;
    assert busy_t'base'pred(halted) = writeback;
    report "first busy " & state_t'image(busy_t'low) & ", last " & state_t'image(busy_t'high);
    go <= '1';
    for i in 1 to 8 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      report "cycle " & integer'image(i) & " phase " & integer'image(phase);
    end loop;
    report "not reached";
    wait;
  end process;
end architecture sim;
