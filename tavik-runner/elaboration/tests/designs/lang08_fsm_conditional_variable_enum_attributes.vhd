library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type state_t is (s_idle, s_load, s_run, s_done);
  signal st : state_t := s_idle;
  signal clk : std_logic := '0';
  signal cnt : natural range 0 to 15 := 0;
  signal go : std_logic := '0';
  signal trace : string(1 to 8) := (others => '.');
begin
  clk <= not clk after 5 ns when now < 200 ns;
  fsm: process (clk)
    variable next_st : state_t;
  begin
    if rising_edge(clk) then
      next_st := st;
      case st is
        when s_idle => if go then next_st := s_load; end if;
        when s_load => next_st := s_run;
        when s_run =>
          next_st := s_done when cnt = 3 else s_run;
        when s_done => next_st := s_idle;
      end case;
      cnt <= cnt + 1 when st = s_run else 0;
      st <= next_st;
      trace <= trace(2 to 8) & state_t'image(next_st)(3);
    end if;
  end process;
  process begin
    wait for 12 ns; go <= '1';
    wait for 10 ns; go <= '0';
    wait until st = s_done;
    report "done at " & time'image(now) & " trace " & trace & " pos " & integer'image(state_t'pos(st)) & " " & state_t'image(state_t'succ(s_idle)) & " " & state_t'image(state_t'val(2));
    wait until st = s_idle;
    report "idle " & trace & " " & state_t'image(state_t'value("S_RUN")) & " " & integer'image(state_t'pos(state_t'high));
    wait;
  end process;
end architecture;
