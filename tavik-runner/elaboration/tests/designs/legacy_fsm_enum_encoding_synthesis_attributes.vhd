-- A Moore state machine in the vendor template style: an enumeration with
-- attribute enum_encoding, keep and syn_preserve on signals, a two-process
-- form with when others => null, and outputs decoded from the state.
library ieee;
use ieee.std_logic_1164.all;

entity seq_detect is
  port (clk, reset, din : in std_logic;
        found : out std_logic;
        state_code : out std_logic_vector(1 downto 0));
end seq_detect;

architecture rtl of seq_detect is
  type state_type is (s_idle, s_one, s_onezero, s_hit);
  attribute enum_encoding : string;
  attribute enum_encoding of state_type : type is "00 01 11 10";
  signal cur_state, next_state : state_type;
  attribute keep : boolean;
  attribute keep of next_state : signal is true;
  attribute syn_preserve : boolean;
  attribute syn_preserve of cur_state : signal is true;
begin
  sync : process (clk, reset)
  begin
    if reset = '1' then
      cur_state <= s_idle;
    elsif clk'event and clk = '1' then
      cur_state <= next_state;
    end if;
  end process sync;

  comb : process (cur_state, din)
  begin
    next_state <= cur_state;
    case cur_state is
      when s_idle =>
        if din = '1' then next_state <= s_one; end if;
      when s_one =>
        if din = '0' then next_state <= s_onezero; end if;
      when s_onezero =>
        if din = '1' then next_state <= s_hit; else next_state <= s_idle; end if;
      when s_hit =>
        if din = '1' then next_state <= s_one; else next_state <= s_onezero; end if;
      when others =>
        null;
    end case;
  end process comb;

  found <= '1' when cur_state = s_hit else '0';
  with cur_state select
    state_code <= "00" when s_idle,
                  "01" when s_one,
                  "11" when s_onezero,
                  "10" when others;
end rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture bench of tb is
  component seq_detect
    port (clk, reset, din : in std_logic;
          found : out std_logic;
          state_code : out std_logic_vector(1 downto 0));
  end component;
  signal clk, reset, din, found : std_logic := '0';
  signal code : std_logic_vector(1 downto 0);
  constant pattern : std_logic_vector(0 to 11) := "110101100101";
  signal hits : integer := 0;
begin
  dut : seq_detect port map (clk, reset, din, found, code);

  process
    function str(v : std_logic_vector) return string is
      variable r : string(1 to v'length);
      variable k : integer := 1;
    begin
      for i in v'range loop
        r(k) := std_logic'image(v(i))(2);
        k := k + 1;
      end loop;
      return r;
    end function;
  begin
    reset <= '1';
    wait for 10 ns;
    reset <= '0';
    for i in pattern'range loop
      din <= pattern(i);
      wait for 5 ns;
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      report "bit " & integer'image(i) & " = " & std_logic'image(pattern(i)) & " state " & str(code)
        & " found " & std_logic'image(found);
      if found = '1' then
        hits <= hits + 1;
      end if;
    end loop;
    wait for 1 ns;
    assert hits = 3 report "wrong hit count" severity error;
    assert false report "detected " & integer'image(hits) & " patterns" severity note;
    assert hits /= 3 severity note;
    wait;
  end process;
end bench;
