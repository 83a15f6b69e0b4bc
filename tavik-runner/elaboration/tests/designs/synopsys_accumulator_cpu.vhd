-- Small accumulator CPU in the older Synopsys style: std_logic_arith and
-- std_logic_unsigned arithmetic on std_logic_vector, a program ROM loaded
-- from a hex file at elaboration and a register file.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package prog_pkg is
  subtype word_t is std_logic_vector(15 downto 0);
  type rom_t is array (0 to 31) of word_t;
  impure function write_program(name : string) return boolean;
  impure function load_rom(name : string) return rom_t;
  constant program_written : boolean;
end package;

package body prog_pkg is
  impure function write_program(name : string) return boolean is
    file f : text open write_mode is name;
    variable l : line;
    type prog_t is array (natural range <>) of bit_vector(15 downto 0);
    -- opcode(15:12) rd(11:10) rs(9:8) imm(7:0)
    constant prog : prog_t := (
      x"1005",  -- LDI r0, 5
      x"1403",  -- LDI r1, 3
      x"2100",  -- ADD r0, r1   -> 8
      x"3100",  -- SUB r0, r1   -> 5
      x"1A0F",  -- LDI r2, 15
      x"4200",  -- AND r0, r2   -> 5
      x"5E00",  -- OR  r3, r2   -> 15
      x"6400",  -- SHL r1       -> 6
      x"7D00",  -- XOR r3, r1   -> 9
      x"8003",  -- JNZ r0 -> 11 (skip) : jumps relative 3
      x"1CFF",  -- LDI r3, 255 (skipped)
      x"1CEE",  -- LDI r3, 238 (skipped)
      x"9000",  -- OUT r0
      x"9C00",  -- OUT r3
      x"F000"); -- HALT
  begin
    write(l, string'("-- program"));
    writeline(f, l);
    for i in prog'range loop
      hwrite(l, prog(i));
      writeline(f, l);
    end loop;
    return true;
  end function;

  impure function load_rom(name : string) return rom_t is
    file f : text open read_mode is name;
    variable l : line;
    variable w : std_logic_vector(15 downto 0);
    variable ok : boolean;
    variable r : rom_t := (others => x"F000");
    variable i : natural := 0;
  begin
    while not endfile(f) loop
      readline(f, l);
      next when l'length = 0 or l(l'left) = '-';
      hread(l, w, ok);
      assert ok report "bad hex line" severity failure;
      r(i) := w;
      i := i + 1;
    end loop;
    return r;
  end function;

  constant program_written : boolean := write_program("prog.hex");
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use work.prog_pkg.all;

entity acc_cpu is
  port (clk, rst : in std_logic;
        out_valid : out std_logic;
        out_data : out std_logic_vector(7 downto 0);
        halted : out std_logic);
end entity;

architecture rtl of acc_cpu is
  constant rom : rom_t := load_rom("prog.hex");
  type regfile_t is array (0 to 3) of std_logic_vector(7 downto 0);
  signal regs : regfile_t := (others => (others => '0'));
  signal pc : std_logic_vector(4 downto 0) := (others => '0');
  signal instr : word_t;
  signal stop : std_logic := '0';
begin
  instr <= rom(conv_integer(pc));
  halted <= stop;

  process (clk)
    variable opcode : std_logic_vector(3 downto 0);
    variable rd, rs : integer range 0 to 3;
    variable a, b : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      out_valid <= '0';
      if rst = '1' then
        pc <= (others => '0');
        stop <= '0';
      elsif stop = '0' then
        opcode := instr(15 downto 12);
        rd := conv_integer(instr(11 downto 10));
        rs := conv_integer(unsigned(instr(9 downto 8)));
        a := regs(rd);
        b := regs(rs);
        pc <= pc + 1;
        case instr(15 downto 12) is
          when "0001" => regs(rd) <= instr(7 downto 0);
          when "0010" => regs(rd) <= a + b;
          when "0011" => regs(rd) <= a - b;
          when "0100" => regs(rd) <= a and b;
          when "0101" => regs(rd) <= a or b;
          when "0110" => regs(rd) <= a(6 downto 0) & '0';
          when "0111" => regs(rd) <= a xor b;
          when "1000" =>
            if a /= 0 then
              pc <= pc + instr(4 downto 0);
            end if;
          when "1001" =>
            out_valid <= '1';
            out_data <= a;
          when "1111" => stop <= '1';
          when others => null;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal valid, halted : std_logic;
  signal data : std_logic_vector(7 downto 0);
  type exp_t is array (natural range <>) of integer;
  constant expected : exp_t := (5, 9);
begin
  clk <= not clk after 5 ns when halted /= '1' else clk;
  rst <= '0' after 12 ns;

  dut : entity work.acc_cpu port map (clk, rst, valid, data, halted);

  check : process
    variable n : natural := 0;
    variable s : signed(7 downto 0);
    variable u : unsigned(7 downto 0);
    variable v4 : std_logic_vector(3 downto 0);
  begin
    -- a few arithmetic checks of the Synopsys packages themselves
    u := conv_unsigned(200, 8);
    s := conv_signed(-3, 8);
    assert conv_integer(u) = 200 report "conv_unsigned" severity error;
    assert conv_integer(s) = -3 report "conv_signed" severity error;
    assert conv_std_logic_vector(10, 4) = "1010" report "conv_slv" severity error;
    assert (u + s) = conv_unsigned(197, 8) report "mixed add" severity error;
    v4 := "0011";
    assert (v4 + "0001") = std_logic_vector'("0100") report "slv add" severity error;
    assert (v4 * v4) = std_logic_vector'("00001001") report "slv mul" severity error;
    assert v4 + 1 = 4 report "slv plus int" severity error;
    assert ext("101", 6) = "000101" report "ext" severity error;
    assert sxt("101", 6) = "111101" report "sxt" severity error;
    assert shl(conv_unsigned(3, 4), conv_unsigned(2, 2)) = unsigned'("1100") report "shl" severity error;
    assert v4 < std_logic_vector'("0111") report "slv compare" severity error;
    loop
      wait until rising_edge(clk) or halted = '1';
      if valid = '1' then
        report "out " & integer'image(conv_integer(data));
        assert conv_integer(data) = expected(n) report "wrong output" severity error;
        n := n + 1;
      end if;
      exit when halted = '1';
    end loop;
    assert n = expected'length report "missing outputs" severity error;
    report "cpu halted after " & integer'image(n) & " outputs";
    wait;
  end process;
end architecture;
