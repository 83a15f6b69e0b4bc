-- A bus monitor that logs every transaction to a text file (time, address in hex, data in binary, a
-- kind name, a latency as a real), then a checker that parses the log back with read, hread, sread and
-- their good flags, rebuilds the statistics and compares them with the ones kept while logging.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;
use std.env.all;

entity tb is
  generic (TRANSACTIONS : positive := 200);
end entity;

architecture bench of tb is
  type kind_t is (read_op, write_op, burst_op, idle_op);
  type counts_t is array (kind_t) of natural;
  signal clk : std_ulogic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  process
    file log_file     : text;
    variable l        : line;
    variable seed1    : positive := 7;
    variable seed2    : positive := 11;
    variable r        : real;
    variable kind     : kind_t;
    variable address  : unsigned(15 downto 0);
    variable data     : std_ulogic_vector(7 downto 0);
    variable latency  : real;
    variable counts   : counts_t := (others => 0);
    variable parsed   : counts_t := (others => 0);
    variable checksum : natural := 0;
    variable check2   : natural := 0;
    variable total    : real := 0.0;
    variable total2   : real := 0.0;
    variable stamp    : time;
    variable word     : string(1 to 8);
    variable len      : natural;
    variable good     : boolean;
    variable addr_v   : std_ulogic_vector(15 downto 0);
    variable bad      : natural := 0;
  begin
    file_open(log_file, "bus.log", write_mode);
    write(l, string'("# time address data kind latency"));
    writeline(log_file, l);
    for n in 1 to TRANSACTIONS loop
      wait until rising_edge(clk);
      uniform(seed1, seed2, r);
      kind := kind_t'val(integer(trunc(r * 4.0)));
      uniform(seed1, seed2, r);
      address := to_unsigned(integer(trunc(r * 65536.0)), 16);
      data := std_ulogic_vector(address(7 downto 0) xor address(15 downto 8));
      uniform(seed1, seed2, r);
      latency := 1.0 + r * 9.0;
      counts(kind) := counts(kind) + 1;
      checksum := (checksum + to_integer(address) + to_integer(unsigned(data))) mod 1000003;
      total := total + latency;
      write(l, now, right, 12, ns);
      write(l, ' ');
      hwrite(l, std_ulogic_vector(address));
      write(l, ' ');
      write(l, data);
      write(l, ' ');
      write(l, kind_t'image(kind), left, 9);
      write(l, latency, right, 0, 3);
      writeline(log_file, l);
    end loop;
    file_close(log_file);

    file_open(log_file, "bus.log", read_mode);
    readline(log_file, l);
    while not endfile(log_file) loop
      readline(log_file, l);
      read(l, stamp, good);
      if good then hread(l, addr_v, good); end if;
      if good then read(l, data, good); end if;
      if good then sread(l, word, len); good := len > 0; end if;
      if good then read(l, latency, good); end if;
      if not good then
        bad := bad + 1;
        next;
      end if;
      kind := kind_t'value(word(1 to len));
      parsed(kind) := parsed(kind) + 1;
      check2 := (check2 + to_integer(unsigned(addr_v)) + to_integer(unsigned(data))) mod 1000003;
      total2 := total2 + latency;
    end loop;
    file_close(log_file);
    for k in kind_t loop
      report kind_t'image(k) & ": logged " & integer'image(counts(k)) & ", parsed " & integer'image(parsed(k));
    end loop;
    report "checksums " & integer'image(checksum) & " / " & integer'image(check2) & ", mean latency "
      & real'image(round(total / real(TRANSACTIONS) * 1000.0) / 1000.0) & ", difference below 0.01: "
      & boolean'image(abs (total - total2) < 0.01 * real(TRANSACTIONS)) & ", bad lines " & integer'image(bad)
      & ", last stamp " & time'image(stamp);
    assert counts = parsed and checksum = check2 report "log does not read back" severity error;
    running <= false;
    finish;
  end process;
end architecture;
