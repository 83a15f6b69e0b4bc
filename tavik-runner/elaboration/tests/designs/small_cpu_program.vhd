library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cpu_pkg is
  type opcode_t is (OP_NOP, OP_LDI, OP_ADD, OP_SUB, OP_JNZ, OP_OUT, OP_HALT);
  type instr_t is record
    op : opcode_t;
    rd, rs : natural range 0 to 3;
    imm : signed(7 downto 0);
  end record;
  type program_t is array (natural range <>) of instr_t;
  type regs_t is array (0 to 3) of signed(7 downto 0);
  function ins(op : opcode_t; rd : natural := 0; rs : natural := 0; imm : integer := 0) return instr_t;
end package;

package body cpu_pkg is
  function ins(op : opcode_t; rd : natural := 0; rs : natural := 0; imm : integer := 0) return instr_t is
  begin
    return (op => op, rd => rd, rs => rs, imm => to_signed(imm, 8));
  end;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity cpu is
  generic (PROGRAM : program_t);
  port (clk, rst : in std_logic;
        out_valid : out std_logic;
        out_data : out signed(7 downto 0);
        halted : out boolean);
end;

architecture rtl of cpu is
  signal pc : natural range 0 to PROGRAM'length - 1 := 0;
  signal regs : regs_t := (others => (others => '0'));
  signal stop : boolean := false;
begin
  halted <= stop;
  process (clk)
    variable i : instr_t;
    variable r : regs_t;
  begin
    if rising_edge(clk) then
      out_valid <= '0';
      if rst = '1' then
        pc <= 0; regs <= (others => (others => '0')); stop <= false;
      elsif not stop then
        i := PROGRAM(pc);
        r := regs;
        pc <= pc + 1;
        case i.op is
          when OP_NOP => null;
          when OP_LDI => r(i.rd) := i.imm;
          when OP_ADD => r(i.rd) := r(i.rd) + r(i.rs);
          when OP_SUB => r(i.rd) := r(i.rd) - r(i.rs);
          when OP_JNZ =>
            if r(i.rd) /= 0 then pc <= to_integer(i.imm); end if;
          when OP_OUT =>
            out_valid <= '1'; out_data <= r(i.rd);
          when OP_HALT => stop <= true;
        end case;
        regs <= r;
      end if;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity tb is end;
architecture sim of tb is
  -- sum 5 + 4 + 3 + 2 + 1, printing the running sum
  constant PROG : program_t := (
    ins(OP_LDI, 0, imm => 5),
    ins(OP_LDI, 1, imm => 0),
    ins(OP_LDI, 2, imm => 1),
    ins(OP_ADD, 1, 0),
    ins(OP_OUT, 1),
    ins(OP_SUB, 0, 2),
    ins(OP_JNZ, 0, imm => 3),
    ins(OP_HALT));
  signal clk, rst : std_logic := '1';
  signal valid : std_logic;
  signal data : signed(7 downto 0);
  signal halted : boolean;
begin
  clk <= not clk after 5 ns when not halted;
  rst <= '0' after 12 ns;
  u : entity work.cpu generic map (PROGRAM => PROG) port map (clk, rst, valid, data, halted);
  process (clk)
  begin
    if rising_edge(clk) and valid = '1' then
      report "out " & integer'image(to_integer(data));
    end if;
  end process;
  process
  begin
    wait until halted;
    report "halted at " & time'image(now);
    wait;
  end process;
end;
