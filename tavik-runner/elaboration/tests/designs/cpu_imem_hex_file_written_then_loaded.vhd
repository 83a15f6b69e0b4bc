library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity imem is
  generic (FILE_NAME : string; DEPTH : positive := 16);
  port (start : in boolean; loaded : out boolean; addr : in unsigned(31 downto 0); data : out std_logic_vector(31 downto 0));
end;
architecture sim of imem is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(31 downto 0);
  signal mem : mem_t := (others => x"00000013");
begin
  load : process
    file f : text;
    variable l : line;
    variable w : std_logic_vector(31 downto 0);
    variable ok : boolean;
    variable n : natural := 0;
    variable st : file_open_status;
    variable m : mem_t := (others => x"00000013");
  begin
    wait until start;
    file_open(st, f, FILE_NAME, read_mode);
    assert st = open_ok report "cannot open " & FILE_NAME severity failure;
    while not endfile(f) loop
      readline(f, l);
      next when l'length = 0 or l(l'left) = '#';
      hread(l, w, ok);
      if not ok then
        report "bad hex at line " & integer'image(n) severity error;
        next;
      end if;
      m(n) := w;
      n := n + 1;
    end loop;
    file_close(f);
    mem <= m;
    report "loaded " & integer'image(n) & " words";
    loaded <= true;
    wait;
  end process;
  data <= mem(to_integer(addr(31 downto 2))) when to_integer(addr(31 downto 2)) < DEPTH else x"00000000";
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is end;
architecture sim of tb is
  signal start, loaded : boolean := false;
  signal addr : unsigned(31 downto 0) := (others => '0');
  signal data : std_logic_vector(31 downto 0);
  type words_t is array (natural range <>) of std_logic_vector(31 downto 0);
  constant prog : words_t := (x"00500093", x"00A00113", x"002081B3", x"DEADBEEF", x"0000006F");
begin
  dut : entity work.imem generic map (FILE_NAME => "prog.hex") port map (start, loaded, addr, data);
  process
    file f : text;
    variable l : line;
  begin
    file_open(f, "prog.hex", write_mode);
    write(l, string'("# program"));
    writeline(f, l);
    for i in prog'range loop
      hwrite(l, prog(i));
      writeline(f, l);
    end loop;
    write(l, string'("zzzz_not_hex"));
    writeline(f, l);
    file_close(f);
    start <= true;
    wait until loaded;
    for i in 0 to 7 loop
      addr <= to_unsigned(i * 4, 32);
      wait for 1 ns;
      report "imem[" & integer'image(i * 4) & "] = " & to_hstring(data);
    end loop;
    addr <= to_unsigned(4 * 100, 32);
    wait for 1 ns;
    report "imem[400] = " & to_hstring(data);
    wait;
  end process;
end;
