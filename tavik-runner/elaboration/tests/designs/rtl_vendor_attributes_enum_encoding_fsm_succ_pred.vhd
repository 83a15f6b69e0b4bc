library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture rtl of tb is
  type state_t is (s_reset, s_load, s_run, s_flush, s_halt);
  attribute enum_encoding : string;
  attribute enum_encoding of state_t : type is "000 001 011 111 110";
  signal state : state_t := s_reset;
  attribute fsm_state : string;
  attribute fsm_state of state : signal is "yes";
  signal clk : std_logic := '0';
  attribute keep : boolean;
  attribute keep of clk : signal is true;
  -- synopsys translate_off
  signal sim_only : integer := 0;
  -- synopsys translate_on
begin
  clk <= not clk after 5 ns when state /= s_halt;

  process (clk)
  begin
    if clk'event and clk = '1' then
      if state /= state_t'high then
        state <= state_t'succ(state);
      end if;
      sim_only <= sim_only + 1;
    end if;
  end process;

  process (state)
  begin
    report "state " & state_t'image(state) & " pos " & integer'image(state_t'pos(state))
      & " encoding attribute " & state_t'enum_encoding & " keep " & boolean'image(clk'keep)
      & " fsm " & state'fsm_state;
    if state /= state_t'low then
      report "  came from " & state_t'image(state_t'pred(state)) & ", leftof is "
        & state_t'image(state_t'leftof(state));
    end if;
  end process;
end architecture;
