-- A sequential GCD core (binary Stein algorithm) behind a valid/ready
-- handshake with a two-process state machine; the bench records each
-- operand pair and result in a binary `file of integer`, reads the trace
-- back and checks it against a Euclid model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity gcd_core is
  generic (W : positive := 16);
  port (
    clk, rst : in std_logic;
    in_valid : in std_logic; in_ready : out std_logic;
    a, b : in unsigned(W - 1 downto 0);
    out_valid : out std_logic; out_ready : in std_logic;
    result : out unsigned(W - 1 downto 0);
    cycles : out natural);
end entity;

architecture fsm of gcd_core is
  type state_t is (idle, strip, reduce, finish, hold);
  signal state, next_state : state_t := idle;
  signal x, y : unsigned(W - 1 downto 0);
  signal shift : natural range 0 to W := 0;
  signal count : natural := 0;
begin
  in_ready <= '1' when state = idle else '0';
  out_valid <= '1' when state = hold else '0';
  result <= shift_left(x, shift);
  cycles <= count;

  transitions : process (all)
  begin
    next_state <= state;
    case state is
      when idle => if in_valid = '1' then next_state <= strip; end if;
      when strip => if x = 0 or y = 0 or x(0) = '1' or y(0) = '1' then next_state <= reduce; end if;
      when reduce => if x = y or y = 0 then next_state <= finish; end if;
      when finish => next_state <= hold;
      when hold => if out_ready = '1' then next_state <= idle; end if;
    end case;
  end process;

  datapath : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= idle;
      else
        state <= next_state;
        count <= count + 1;
        case state is
          when idle =>
            x <= a;
            y <= b;
            shift <= 0;
            count <= 0;
          when strip =>
            if x /= 0 and y /= 0 and x(0) = '0' and y(0) = '0' then
              x <= x srl 1;
              y <= y srl 1;
              shift <= shift + 1;
            end if;
          when reduce =>
            if x = 0 then
              x <= y;
              y <= (others => '0');
            elsif y = 0 then
              null;
            elsif x(0) = '0' then
              x <= x srl 1;
            elsif y(0) = '0' and y /= 0 then
              y <= y srl 1;
            elsif x > y then
              x <= (x - y) srl 1;
            elsif y > x then
              y <= (y - x) srl 1;
            end if;
          when others =>
            null;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type int_file is file of integer;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal in_valid, in_ready, out_valid, out_ready : std_logic := '0';
  signal a, b, result : unsigned(15 downto 0);
  signal cycles : natural;
  signal running : boolean := true;
  type pair is array (1 to 2) of natural;
  type pair_list is array (positive range <>) of pair;
  constant PAIRS : pair_list := ((48, 18), (1071, 462), (0, 35), (64, 48), (17, 13), (65535, 4369),
                                 (1024, 96));
  function euclid(p, q : natural) return natural is
    variable x : natural := p;
    variable y : natural := q;
    variable t : natural;
  begin
    while y /= 0 loop
      t := x mod y;
      x := y;
      y := t;
    end loop;
    return x;
  end function;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.gcd_core
    port map (clk, rst, in_valid, in_ready, a, b, out_valid, out_ready, result, cycles);

  process
    file trace : int_file;
    variable v1, v2, v3, v4 : integer;
    variable records, wrong, slowest : natural := 0;
  begin
    file_open(trace, "gcd_trace.bin", write_mode);
    wait until rising_edge(clk);
    rst <= '0';
    for i in PAIRS'range loop
      a <= to_unsigned(PAIRS(i)(1), 16);
      b <= to_unsigned(PAIRS(i)(2), 16);
      in_valid <= '1';
      wait until rising_edge(clk) and in_ready = '1';
      in_valid <= '0';
      wait until rising_edge(clk) and out_valid = '1';
      -- hold the result for a cycle before accepting it
      wait until rising_edge(clk);
      out_ready <= '1';
      write(trace, PAIRS(i)(1));
      write(trace, PAIRS(i)(2));
      write(trace, to_integer(result));
      write(trace, cycles);
      wait until rising_edge(clk);
      out_ready <= '0';
    end loop;
    file_close(trace);

    file_open(trace, "gcd_trace.bin", read_mode);
    while not endfile(trace) loop
      read(trace, v1);
      read(trace, v2);
      read(trace, v3);
      read(trace, v4);
      records := records + 1;
      if v3 /= euclid(v1, v2) then
        wrong := wrong + 1;
        report "gcd(" & integer'image(v1) & ", " & integer'image(v2) & ") = " & integer'image(v3)
          severity error;
      end if;
      if v4 > slowest then
        slowest := v4;
      end if;
    end loop;
    file_close(trace);
    report "trace: " & integer'image(records) & " records, " & integer'image(wrong)
      & " wrong, slowest " & integer'image(slowest) & " cycles, last state count "
      & integer'image(v4);
    running <= false;
    wait;
  end process;
end architecture;
