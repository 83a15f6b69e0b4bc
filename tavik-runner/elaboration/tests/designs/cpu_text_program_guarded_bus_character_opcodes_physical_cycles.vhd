-- A tiny accumulator machine: program read from a text file, a guarded data bus shared by memory and
-- I/O, an enumeration of opcodes with character literals, a physical type of cycles, and a logger that
-- reports with path names.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package cpu_pkg is
  type opcode is ('L', 'A', 'S', 'J', 'Z', 'O', 'H', nop);   -- load add store jump jz out halt
  type cycles is range 0 to 1e9 units
    cyc;
    kcyc = 1000 cyc;
  end units;
  constant CLK_PERIOD : time := 10 ns;
  subtype byte is std_logic_vector(7 downto 0);
  type mem_t is array (0 to 31) of byte;
  type instr_t is record
    op  : opcode;
    arg : natural range 0 to 31;
  end record;
  type program_t is array (natural range <>) of instr_t;
  function to_op(c : character) return opcode;
  function resolve_bus(v : std_logic_vector) return std_logic;
  procedure log(constant who : string; constant msg : string);
  alias say is log [string, string];
  attribute cost : cycles;
  attribute cost of 'L' : literal is 2 cyc;
end package;

package body cpu_pkg is
  function to_op(c : character) return opcode is
  begin
    for o in opcode loop
      if o /= nop and opcode'image(o) = "'" & c & "'" then
        return o;
      end if;
    end loop;
    return nop;
  end function;
  function resolve_bus(v : std_logic_vector) return std_logic is
  begin
    return resolved(std_ulogic_vector(v));
  end function;
  procedure log(constant who : string; constant msg : string) is
    variable l : line;
  begin
    write(l, now, right, 8, ns);
    write(l, string'(" ") & who & ": " & msg);
    writeline(output, l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;
entity memory is
  port (clk : in std_logic; addr : in natural range 0 to 31; we, oe : in boolean;
        data : inout std_logic_vector(7 downto 0) bus);
end entity;
architecture beh of memory is
  signal mem : mem_t := (20 => x"06", 21 => x"03", 22 => x"FE", others => x"00");
begin
  drive : block (oe and not we)
  begin
    data <= guarded mem(addr);
  end block;
  process (clk)
  begin
    if rising_edge(clk) and we then
      mem(addr) <= data;
      say(mem'path_name, "write " & to_hstring(data) & " @" & integer'image(addr));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.cpu_pkg.all;
entity cpu is
  generic (prog_file : string);
  port (clk : in std_logic; addr : out natural range 0 to 31; we, oe : out boolean;
        data : inout std_logic_vector(7 downto 0) bus; io_out : out byte; halted : out boolean := false);
end entity;
architecture beh of cpu is
  procedure load(constant name : string; variable p : out program_t; variable n : out natural) is
    file f : text open read_mode is name;
    variable l : line;
    variable c : character;
    variable a : integer;
    variable ok : boolean;
  begin
    p := (p'range => (nop, 0));
    n := 0;
    while not endfile(f) and n <= p'high loop
      readline(f, l);
      next when l'length = 0;
      read(l, c);
      next when c = '#';
      read(l, a, ok);
      if not ok then a := 0; end if;
      p(n) := (to_op(c), a);
      n := n + 1;
    end loop;
  end procedure;
  signal drive_bus : boolean := false;
  signal out_val : byte := (others => '0');
begin
  store : block (drive_bus)
  begin
    data <= guarded out_val;
  end block;
  process
    variable pc : natural := 0;
    variable acc : unsigned(7 downto 0) := (others => '0');
    variable spent : cycles := 0 cyc;
    variable i : instr_t;
    variable prog : program_t(0 to 15);
    variable plen : natural;
  begin
    wait for 1 ns;
    load(prog_file, prog, plen);
    say(cpu'path_name, "program of " & integer'image(plen) & " instructions");
    exec : loop
      wait until rising_edge(clk);
      exit exec when pc >= plen;
      i := prog(pc);
      pc := pc + 1;
      spent := spent + 1 cyc;
      case i.op is
        when 'L' | 'A' =>
          addr <= i.arg; oe <= true; we <= false;
          wait until falling_edge(clk);
          if i.op = 'L' then
            acc := unsigned(data);
            spent := spent + 1 cyc;
          else
            acc := acc + unsigned(data);
          end if;
          oe <= false;
        when 'S' =>
          addr <= i.arg; out_val <= std_logic_vector(acc); drive_bus <= true; we <= true;
          wait until rising_edge(clk);
          wait for 1 ns;
          drive_bus <= false; we <= false;
        when 'J' => pc := i.arg;
        when 'Z' =>
          if acc = 0 then pc := i.arg; end if;
        when 'O' =>
          io_out <= std_logic_vector(acc);
          say(cpu'path_name, "out " & integer'image(to_integer(acc)));
        when 'H' =>
          exit exec;
        when nop => null;
      end case;
    end loop exec;
    say(cpu'path_name, "halted after " & cycles'image(spent) & " acc=" & to_hstring(acc));
    halted <= true;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.cpu_pkg.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal addr : natural range 0 to 31;
  signal we, oe, halted : boolean;
  signal data : std_logic_vector(7 downto 0) bus := (others => 'Z');
  signal io_out : byte;
  signal io_count : natural := 0;
begin
  clk <= not clk after CLK_PERIOD / 2 when not halted;
  writer : process
    file f : text open write_mode is "prog.txt";
    procedure put(s : string) is
      variable l : line;
    begin
      write(l, s);
      writeline(f, l);
    end procedure;
  begin
    put("# count down from mem(20) by adding mem(22) = -2");
    put("L 20");
    put("O");
    put("A 22");
    put("S 20");
    put("Z 7");
    put("J 0");
    put("");
    put("O");
    put("H");
    file_close(f);
    wait;
  end process;
  u_cpu : entity work.cpu generic map (prog_file => "prog.txt")
    port map (clk => clk, addr => addr, we => we, oe => oe, data => data, io_out => io_out, halted => halted);
  u_mem : entity work.memory port map (clk => clk, addr => addr, we => we, oe => oe, data => data);
  count : process (io_out)
  begin
    if now > 0 ns then
      io_count <= io_count + 1;
    end if;
  end process;
  postponed assert not (we and oe) report "bus conflict" severity error;
  final : process
  begin
    wait until halted;
    say(final'path_name, "outputs seen " & integer'image(io_count));
    wait;
  end process;
end architecture;
