-- A small accumulator CPU whose program ROM is a package constant built at
-- elaboration by a tiny assembler: one package writes the source text, a
-- second package reads it back with readline, read of fixed-length strings,
-- characters and integers, and encodes each line. Decode uses case? with
-- don't-care opcode patterns and 2008 conditional variable assignments.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package program_source is
  constant SOURCE_FILE : string := "core3_prog.asm";
  impure function write_source return boolean;
  constant SOURCE_READY : boolean;
end package;

package body program_source is
  impure function write_source return boolean is
    file f : text open write_mode is SOURCE_FILE;
    procedure put(s : string) is
      variable l : line;
    begin
      write(l, s);
      writeline(f, l);
    end procedure;
  begin
    put("; sum 10 + 9 + ... + 1 into memory word 15");
    put("LDI 10");
    put("STA 14");      -- counter
    put("LDI 0");
    put("STA 15");      -- sum
    put("");
    put("LDA 15");      -- loop: address 4
    put("ADD 14");
    put("STA 15");
    put("LDA 14");
    put("SBI 1");
    put("STA 14");
    put("JNZ 4");
    put("OUT 15");
    put("HLT 0");
    return true;
  end function;
  constant SOURCE_READY : boolean := write_source;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.program_source.all;

package program_rom is
  type rom_t is array (0 to 15) of std_logic_vector(7 downto 0);
  impure function assemble(name : string) return rom_t;
  constant ROM : rom_t;
end package;

package body program_rom is
  function opcode(m : string(1 to 3)) return std_logic_vector is
  begin
    case m is
      when "LDA" => return "0000";
      when "STA" => return "0001";
      when "ADD" => return "0010";
      when "LDI" => return "0100";
      when "SBI" => return "0101";
      when "JNZ" => return "1000";
      when "JMP" => return "1001";
      when "OUT" => return "1100";
      when "HLT" => return "1111";
      when others =>
        report "unknown mnemonic " & m severity error;
        return "1111";
    end case;
  end function;

  impure function assemble(name : string) return rom_t is
    file f : text open read_mode is name;
    variable l : line;
    variable r : rom_t := (others => x"FF");
    variable pc : natural := 0;
    variable m : string(1 to 3);
    variable arg : integer;
    variable ok : boolean;
    variable c : character;
  begin
    assert SOURCE_READY;
    while not endfile(f) loop
      readline(f, l);
      next when l'length = 0 or l(l'left) = ';';
      read(l, m);
      read(l, c);          -- the blank
      read(l, arg, ok);
      assert ok report "bad operand in " & m severity error;
      r(pc) := opcode(m) & std_logic_vector(to_unsigned(arg, 4));
      pc := pc + 1;
    end loop;
    report "assembled " & integer'image(pc) & " instructions";
    return r;
  end function;

  constant ROM : rom_t := assemble(SOURCE_FILE);
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.program_rom.all;

entity acc_cpu is
  port (
    clk, rst : in std_logic;
    out_valid : out std_logic;
    out_data : out unsigned(7 downto 0);
    halted : out boolean;
    cycles : out natural);
end entity;

architecture rtl of acc_cpu is
  type ram_t is array (0 to 15) of unsigned(7 downto 0);
  signal ram : ram_t := (others => (others => '0'));
  signal pc : unsigned(3 downto 0) := (others => '0');
  signal acc : unsigned(7 downto 0) := (others => '0');
  signal run : boolean := true;
  signal count : natural := 0;
begin
  process (clk)
    variable ir : std_logic_vector(7 downto 0);
    variable a : natural;
    variable next_pc : unsigned(3 downto 0);
  begin
    if rising_edge(clk) then
      out_valid <= '0';
      if rst = '1' then
        pc <= (others => '0');
        acc <= (others => '0');
        run <= true;
        count <= 0;
      elsif run then
        count <= count + 1;
        ir := ROM(to_integer(pc));
        a := to_integer(unsigned(ir(3 downto 0)));
        next_pc := pc + 1;
        case? ir(7 downto 4) is
          when "0000" => acc <= ram(a);
          when "0001" => ram(a) <= acc;
          when "0010" => acc <= acc + ram(a);
          when "010-" =>                       -- immediates: bit 4 picks subtract
            acc <= acc - a when ir(4) = '1' else to_unsigned(a, 8);
          when "100-" =>                       -- jumps: bit 4 makes it unconditional
            next_pc := unsigned(ir(3 downto 0)) when ir(4) = '1' or acc /= 0 else pc + 1;
          when "1100" =>
            out_valid <= '1';
            out_data <= ram(a);
          when "1111" => run <= false;
          when others => report "illegal instruction " & to_hstring(ir) severity error;
        end case?;
        pc <= next_pc;
      end if;
    end if;
  end process;
  halted <= not run;
  cycles <= count;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.program_rom.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal ov : std_logic;
  signal od : unsigned(7 downto 0);
  signal halted : boolean;
  signal cycles : natural;
begin
  clk <= not clk after 5 ns when not halted;
  cpu : entity work.acc_cpu port map (clk, rst, ov, od, halted, cycles);

  process
  begin
    report "rom word 1 " & to_hstring(ROM(1)) & ", word 10 " & to_hstring(ROM(10)) & ", unused " & to_hstring(ROM(15));
    wait for 12 ns;
    rst <= '0';
    wait until rising_edge(clk) and ov = '1';
    report "output " & integer'image(to_integer(od)) & " after " & integer'image(cycles) & " cycles";
    assert od = 55 severity error;
    wait until halted;
    report "halted at " & time'image(now);
    wait;
  end process;
end architecture;
