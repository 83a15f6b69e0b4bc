-- A bus-functional test bench: one process loops over procedures that wait on the clock, nested, with
-- signal, out and inout parameters (a record among them), a wait with a timeout inside a procedure and a
-- procedure that returns from inside its loop after a wait.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (TRANSFERS : positive := 30000);
end entity;

architecture sim of tb is
  type stats_t is record
    sent, refused, acks, cycles : natural;
    checksum : unsigned(15 downto 0);
  end record;

  signal clk : std_logic := '0';
  signal done : boolean := false;
  signal valid, ready, ack : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := (others => '0');

  procedure tick(signal clk : in std_logic; count : positive := 1) is
  begin
    for i in 1 to count loop
      wait until rising_edge(clk);
    end loop;
  end procedure;

  -- Offers a byte for up to eight cycles; returns as soon as the responder takes it.
  procedure send(signal clk : in std_logic; signal valid : out std_logic; signal data : out std_logic_vector;
                 signal ready : in std_logic; value : std_logic_vector(7 downto 0);
                 variable cycles : inout natural; variable taken : out boolean) is
  begin
    valid <= '1';
    data <= value;
    for i in 1 to 8 loop
      tick(clk);
      cycles := cycles + 1;
      if ready = '1' then
        valid <= '0';
        taken := true;
        return;
      end if;
    end loop;
    valid <= '0';
    taken := false;
  end procedure;

  procedure wait_ack(signal ack : in std_logic; timeout : time; variable seen : out boolean) is
  begin
    wait until ack = '1' for timeout;
    seen := ack = '1';
  end procedure;

  procedure transfer(signal clk : in std_logic; signal valid : out std_logic;
                     signal data : out std_logic_vector; signal ready, ack : in std_logic;
                     value : std_logic_vector(7 downto 0); variable stats : inout stats_t) is
    variable taken, seen : boolean;
  begin
    send(clk, valid, data, ready, value, stats.cycles, taken);
    if not taken then
      stats.refused := stats.refused + 1;
      tick(clk, 2);
      return;
    end if;
    stats.sent := stats.sent + 1;
    stats.checksum := rotate_left(stats.checksum, 1) xor resize(unsigned(value), 16);
    wait_ack(ack, 15 ns, seen);
    if seen then
      stats.acks := stats.acks + 1;
    end if;
  end procedure;
begin
  clk <= not clk after 5 ns when not done;

  -- Takes a byte after as many cycles as its two low bits say, never one whose four low bits are all set,
  -- and acknowledges the cycle after taking one with bit 2 set.
  responder : process (clk)
    variable waited : natural := 0;
    variable ack_next : boolean := false;
  begin
    if rising_edge(clk) then
      ready <= '0';
      ack <= '0';
      if ack_next then
        ack <= '1';
        ack_next := false;
      end if;
      if valid = '1' and data(3 downto 0) /= "1111" then
        if waited >= to_integer(unsigned(data(1 downto 0))) then
          ready <= '1';
          ack_next := data(2) = '1';
          waited := 0;
        else
          waited := waited + 1;
        end if;
      end if;
    end if;
  end process;

  stimulus : process
    variable lfsr : std_logic_vector(7 downto 0) := x"A5";
    variable stats : stats_t := (0, 0, 0, 0, (others => '0'));
  begin
    for i in 1 to TRANSFERS loop
      lfsr := lfsr(6 downto 0) & (lfsr(7) xor lfsr(5) xor lfsr(4) xor lfsr(3));
      transfer(clk, valid, data, ready, ack, lfsr, stats);
      if i mod 10000 = 0 then
        report integer'image(i) & " transfers at " & time'image(now);
      end if;
    end loop;
    report "sent " & integer'image(stats.sent) & ", refused " & integer'image(stats.refused) & ", acks " &
      integer'image(stats.acks) & ", cycles " & integer'image(stats.cycles) & ", checksum " &
      to_hstring(stats.checksum);
    done <= true;
    wait;
  end process;
end architecture;
