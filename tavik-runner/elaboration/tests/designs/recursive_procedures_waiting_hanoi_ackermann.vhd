library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal clk : std_logic := '0';
  signal q : std_logic_vector(7 downto 0) := (others => '0');
  signal stop_clk : boolean := false;
  procedure countdown(signal c : in std_logic; signal o : out std_logic_vector; n : natural) is
    variable local : unsigned(o'range) := to_unsigned(n, o'length);
  begin
    if n = 0 then
      o <= (o'range => '1');
      return;
    end if;
    wait until rising_edge(c);
    o <= std_logic_vector(local);
    countdown(c, o, n - 1);
    report "unwind " & integer'image(n) & " local=" & to_hstring(local) & " t=" & time'image(now);
  end;
  procedure hanoi(n : natural; src, dst, via : character; variable moves : inout natural; variable log : inout string; variable pos : inout natural) is
  begin
    if n = 0 then return; end if;
    hanoi(n - 1, src, via, dst, moves, log, pos);
    moves := moves + 1;
    if pos + 2 <= log'high then log(pos + 1) := src; log(pos + 2) := dst; pos := pos + 2; end if;
    hanoi(n - 1, via, dst, src, moves, log, pos);
  end;
  function ackermann(m, n : natural) return natural is
  begin
    if m = 0 then return n + 1;
    elsif n = 0 then return ackermann(m - 1, 1);
    else return ackermann(m - 1, ackermann(m, n - 1));
    end if;
  end;
begin
  clk <= not clk after 5 ns when not stop_clk;
  process
    variable moves, pos : natural := 0;
    variable log : string(1 to 14) := (others => '-');
  begin
    countdown(clk, q, 3);
    report "q=" & to_hstring(q);
    hanoi(3, 'A', 'C', 'B', moves, log, pos);
    report "moves=" & integer'image(moves) & " log=" & log;
    hanoi(10, 'A', 'C', 'B', moves, log, pos);
    report "moves=" & integer'image(moves);
    report "ack(2,3)=" & integer'image(ackermann(2, 3)) & " ack(3,3)=" & integer'image(ackermann(3, 3));
    stop_clk <= true;
    wait;
  end process;
  mon: process(q) begin report "q changed " & to_hstring(q); end process;
end;
