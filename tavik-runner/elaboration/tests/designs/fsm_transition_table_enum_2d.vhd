-- A Mealy machine driven by a constant table indexed by two enumeration types, with outputs
-- looked up in an array indexed by the state type; 'succ, 'pred, 'val and 'pos walk the states.
entity tb is
end entity;

architecture sim of tb is
  type state is (idle, armed, firing, cooldown);
  type event is (none, arm, trigger, reset);
  type transition_table is array (state, event) of state;
  type output_table is array (state) of bit_vector(1 downto 0);

  constant next_state : transition_table := (
    idle     => (arm => armed, others => idle),
    armed    => (trigger => firing, reset => idle, others => armed),
    firing   => (reset => idle, others => cooldown),
    cooldown => (none => idle, others => cooldown));
  constant outputs : output_table := (idle => "00", armed => "01", firing => "11", cooldown => "10");

  type event_list is array (positive range <>) of event;
  constant script : event_list := (arm, none, trigger, trigger, arm, none, arm, reset, trigger, none);

  signal clk : bit := '0';
  signal s : state := idle;
  signal e : event := none;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  fsm : process (clk)
  begin
    if clk'event and clk = '1' then
      s <= next_state(s, e);
    end if;
  end process;

  stim : process
  begin
    for i in script'range loop
      e <= script(i);
      wait until clk = '1';
      wait for 1 ns;
      report integer'image(i) & ": " & event'image(script(i)) & " -> " & state'image(s) & " out "
        & to_string(outputs(s));
    end loop;
    done <= true;
    wait;
  end process;

  walk : process
    variable st : state := state'low;
    variable count : natural := 0;
  begin
    loop
      count := count + 1;
      for ev in event loop
        if next_state(st, ev) = st then
          report "stays in " & state'image(st) & " on " & event'image(ev);
        end if;
      end loop;
      exit when st = state'high;
      st := state'succ(st);
    end loop;
    report "walked " & integer'image(count) & " states; pred(cooldown) = " & state'image(state'pred(cooldown))
      & ", val(2) = " & state'image(state'val(2)) & ", pos(" & event'image(event'right) & ") = "
      & integer'image(event'pos(event'right)) & ", leftof(armed) = " & state'image(state'leftof(armed));
    wait;
  end process;
end architecture;
