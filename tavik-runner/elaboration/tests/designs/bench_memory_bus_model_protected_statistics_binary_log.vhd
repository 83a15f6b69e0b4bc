-- A memory on a tri-state bus driven by bus-functional procedures, protected statistics and a binary log read back.
-- Memory model with a tri-state data bus, a bus-functional CPU model, a protected statistics object
-- and a binary log file read back at the end.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package mem_pkg is
  type frequency is range 0 to 2**31 - 1 units
    hz; khz = 1000 hz; mhz = 1000 khz;
  end units;
  function period (f : frequency) return time;
  type op_kind is (op_read, op_write, op_idle);
  type access_rec is record
    kind : op_kind;
    addr : natural;
    data : integer;
    at : time;
  end record;
  type access_file is file of access_rec;
  type stats_t is protected
    procedure count (k : op_kind);
    impure function total (k : op_kind) return natural;
    impure function report_line return string;
  end protected;
  subtype byte is std_logic_vector(7 downto 0);
  type mem_array is array (natural range <>) of byte;
end;
package body mem_pkg is
  function period (f : frequency) return time is
  begin
    return 1 sec / (f / hz);
  end;
  type stats_t is protected body
    type counts is array (op_kind) of natural;
    variable c : counts := (others => 0);
    procedure count (k : op_kind) is begin c(k) := c(k) + 1; end;
    impure function total (k : op_kind) return natural is begin return c(k); end;
    impure function report_line return string is
    begin
      return "reads=" & integer'image(c(op_read)) & " writes=" & integer'image(c(op_write)) &
             " idles=" & integer'image(c(op_idle));
    end;
  end protected body;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.mem_pkg.all;
entity memory is
  generic (depth : positive := 16; t_access : time := 3 ns);
  port (addr : in natural range 0 to depth - 1; data : inout byte; rd, wr : in std_logic);
end;
architecture behav of memory is
begin
  process
    variable store : mem_array(0 to depth - 1) := (others => x"00");
  begin
    data <= (others => 'Z');
    wait until rd = '1' or wr = '1';
    if wr = '1' then
      wait for t_access;
      store(addr) := data;
      wait until wr = '0';
    else
      data <= store(addr) after t_access;
      wait until rd = '0';
    end if;
  end process;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.mem_pkg.all;
entity tb is end;
architecture bench of tb is
  constant clk_freq : frequency := 100 mhz;
  constant t_clk : time := period(clk_freq);
  signal clk : std_logic := '0';
  signal addr : natural range 0 to 15 := 0;
  signal data : byte;
  signal rd, wr : std_logic := '0';
  signal running : boolean := true;
  shared variable stats : stats_t;
  file log : access_file;

  procedure bus_write (signal a : out natural; signal d : out byte; signal w : out std_logic;
                       signal c : in std_logic; where : natural; value : integer) is
  begin
    wait until rising_edge(c);
    a <= where; d <= std_logic_vector(to_signed(value, 8)); w <= '1';
    wait until rising_edge(c);
    wait until rising_edge(c);
    w <= '0'; d <= (others => 'Z');
    stats.count(op_write);
    write(log, (op_write, where, value, now));
  end;

  procedure bus_read (signal a : out natural; signal d : in byte; signal r : out std_logic;
                      signal c : in std_logic; where : natural; value : out integer) is
  begin
    wait until rising_edge(c);
    a <= where; r <= '1';
    wait until rising_edge(c);
    wait until rising_edge(c);
    value := to_integer(signed(d));
    r <= '0';
    stats.count(op_read);
    write(log, (op_read, where, to_integer(signed(d)), now));
  end;
begin
  clk <= not clk after t_clk / 2 when running;
  mem : entity work.memory generic map (16, 4 ns) port map (addr, data, rd, wr);

  cpu : process
    variable v : integer;
    variable rec : access_rec;
    variable errors : natural := 0;
  begin
    report "clock period " & time'image(t_clk) & " freq " & frequency'image(clk_freq);
    file_open(log, "log.bin", write_mode);
    for i in 0 to 7 loop
      bus_write(addr, data, wr, clk, i * 2, i * 17 - 60);
    end loop;
    wait until rising_edge(clk);
    stats.count(op_idle);
    write(log, (op_idle, 0, 0, now));
    for i in 7 downto 0 loop
      bus_read(addr, data, rd, clk, i * 2, v);
      if v /= i * 17 - 60 then
        errors := errors + 1;
        report "mismatch at " & integer'image(i * 2) & ": " & integer'image(v) severity error;
      end if;
    end loop;
    file_close(log);
    report stats.report_line;
    file_open(log, "log.bin", read_mode);
    while not endfile(log) loop
      read(log, rec);
      report op_kind'image(rec.kind) & " @" & integer'image(rec.addr) & " = " & integer'image(rec.data) &
             " at " & time'image(rec.at);
    end loop;
    file_close(log);
    report "errors: " & integer'image(errors) & " end at " & time'image(now);
    running <= false;
    wait;
  end process;

  watch : process (rd, wr)
  begin
    assert not (rd = '1' and wr = '1') report "read and write together" severity failure;
  end process;
end;
