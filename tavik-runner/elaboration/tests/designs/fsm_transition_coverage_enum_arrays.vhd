-- Functional coverage of a state machine's transitions: a monitor samples the state on each clock into a
-- matrix indexed by the enumeration (state'pos and 'val, 'succ, 'leftof, 'high), legal transitions come
-- from a constant table, unvisited legal ones and illegal ones seen are reported, and the visit trace is
-- kept in an array of a character enumeration printed with to_string.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type state_t is (idle, fetch, decode, exec, write_back, halt);
  type legal_t is array (state_t, state_t) of boolean;
  type hits_t is array (state_t, state_t) of natural;
  type tag_t is ('I', 'F', 'D', 'E', 'W', 'H');
  type tag_vector is array (natural range <>) of tag_t;

  function legal_table return legal_t is
    variable t : legal_t := (others => (others => false));
  begin
    for s in state_t loop
      t(s, s) := true;
      if s /= state_t'high then
        t(s, state_t'succ(s)) := true;
      end if;
    end loop;
    t(write_back, fetch) := true;
    t(exec, fetch) := true;
    t(halt, halt) := true;
    t(write_back, write_back) := false;
    return t;
  end function;

  constant LEGAL : legal_t := legal_table;
  signal clk : std_logic := '0';
  signal state : state_t := idle;
  signal go, stall, stop_req : std_logic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  fsm : process (clk)
  begin
    if rising_edge(clk) then
      case state is
        when idle => if go = '1' then state <= fetch; end if;
        when fetch => state <= decode;
        when decode => if stall = '0' then state <= exec; end if;
        when exec =>
          if stop_req = '1' then
            state <= halt;
          elsif stall = '1' then
            state <= fetch;
          else
            state <= write_back;
          end if;
        when write_back => state <= fetch;
        when halt => null;
      end case;
    end if;
  end process;

  stim : process
  begin
    go <= '1';
    wait for 32 ns;
    stall <= '1';
    wait for 30 ns;
    stall <= '0';
    wait for 40 ns;
    stop_req <= '1';
    wait for 60 ns;
    running <= false;
    wait;
  end process;

  monitor : process
    variable hits : hits_t := (others => (others => 0));
    variable prev : state_t := idle;
    variable trace : tag_vector(1 to 20) := (others => 'I');
    variable n : natural := 0;
    variable holes, illegal : natural := 0;
  begin
    while running loop
      wait until rising_edge(clk) or not running;
      exit when not running;
      wait for 1 ns;
      hits(prev, state) := hits(prev, state) + 1;
      if n < trace'length then
        n := n + 1;
        trace(n) := tag_t'val(state_t'pos(state));
      end if;
      prev := state;
    end loop;
    report "trace " & to_string(trace(1 to n)) & " (" & integer'image(n) & " cycles)";
    for f in state_t loop
      for t in state_t loop
        if LEGAL(f, t) and hits(f, t) = 0 then
          holes := holes + 1;
          report "not covered: " & state_t'image(f) & " -> " & state_t'image(t);
        elsif not LEGAL(f, t) and hits(f, t) > 0 then
          illegal := illegal + 1;
          report "illegal: " & state_t'image(f) & " -> " & state_t'image(t) & " seen " & integer'image(hits(f, t))
            & " times" severity error;
        end if;
      end loop;
    end loop;
    report "holes " & integer'image(holes) & ", illegal " & integer'image(illegal) & ", leftof(exec) "
      & state_t'image(state_t'leftof(exec)) & ", last tag " & tag_t'image(trace(n)) & ", position "
      & integer'image(tag_t'pos(trace(n)));
    wait;
  end process;
end architecture;
