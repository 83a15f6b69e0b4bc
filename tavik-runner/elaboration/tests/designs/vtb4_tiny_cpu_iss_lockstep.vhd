-- A processor bench in lock-step with an instruction-set simulator: a four-register accumulator CPU
-- (fetch, decode with case on an opcode field, a branch, a store to data memory) runs a program from
-- a ROM constant built by functions; the bench's ISS, a procedure on a record of the architectural
-- state, executes the same program and the two states are compared after every retired instruction.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package isa is
  type op_t is (op_li, op_add, op_sub, op_bnz, op_st, op_halt);
  subtype word_t is std_logic_vector(11 downto 0);
  type rom_t is array (0 to 15) of word_t;
  type regs_t is array (0 to 3) of unsigned(7 downto 0);
  type mem_t is array (0 to 7) of unsigned(7 downto 0);
  type state_t is record
    pc : natural range 0 to 15;
    regs : regs_t;
    mem : mem_t;
    halted : boolean;
  end record;
  -- Encoding: op(11 downto 9), rd(8 downto 7), rs(6 downto 5) or imm(6 downto 0) for li/bnz.
  function enc(op : op_t; rd, rs_or_imm : natural) return word_t;
  procedure iss_step(rom : rom_t; s : inout state_t);
  function image(s : state_t) return string;
end package;

package body isa is
  function enc(op : op_t; rd, rs_or_imm : natural) return word_t is
  begin
    if op = op_li or op = op_bnz then
      return std_logic_vector(to_unsigned(op_t'pos(op), 3)) & std_logic_vector(to_unsigned(rd, 2)) &
        std_logic_vector(to_unsigned(rs_or_imm, 7));
    end if;
    return std_logic_vector(to_unsigned(op_t'pos(op), 3)) & std_logic_vector(to_unsigned(rd, 2)) &
      std_logic_vector(to_unsigned(rs_or_imm, 2)) & "00000";
  end function;

  procedure iss_step(rom : rom_t; s : inout state_t) is
    constant w : word_t := rom(s.pc);
    constant op : op_t := op_t'val(to_integer(unsigned(w(11 downto 9))));
    constant rd : natural := to_integer(unsigned(w(8 downto 7)));
    constant rs : natural := to_integer(unsigned(w(6 downto 5)));
    constant imm : natural := to_integer(unsigned(w(6 downto 0)));
  begin
    if s.halted then
      return;
    end if;
    s.pc := (s.pc + 1) mod 16;
    case op is
      when op_li => s.regs(rd) := to_unsigned(imm, 8);
      when op_add => s.regs(rd) := s.regs(rd) + s.regs(rs);
      when op_sub => s.regs(rd) := s.regs(rd) - s.regs(rs);
      when op_bnz =>
        if s.regs(rd) /= 0 then
          s.pc := imm mod 16;
        end if;
      when op_st => s.mem(to_integer(s.regs(rs)) mod 8) := s.regs(rd);
      when op_halt =>
        s.halted := true;
        s.pc := (s.pc - 1) mod 16;
    end case;
  end procedure;

  function image(s : state_t) return string is
  begin
    return "pc " & integer'image(s.pc) & " r0 " & to_hstring(s.regs(0)) & " r1 " & to_hstring(s.regs(1)) &
      " r2 " & to_hstring(s.regs(2)) & " r3 " & to_hstring(s.regs(3));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa.all;

entity cpu is
  generic (rom : rom_t);
  port (clk, rst : in std_logic; retired : out boolean; state : out state_t);
end entity;

architecture rtl of cpu is
  signal s : state_t := (0, (others => x"00"), (others => x"00"), false);
  signal fetched : word_t := (others => '0');
  signal phase : bit := '0';
begin
  state <= s;
  process (clk)
    variable op : op_t;
    variable rd, rs, imm : natural;
    variable n : state_t;
  begin
    if rising_edge(clk) then
      retired <= false;
      if rst = '1' then
        s <= (0, (others => x"00"), (others => x"00"), false);
        phase <= '0';
      elsif not s.halted then
        if phase = '0' then
          fetched <= rom(s.pc);
          phase <= '1';
        else
          phase <= '0';
          n := s;
          op := op_t'val(to_integer(unsigned(fetched(11 downto 9))));
          rd := to_integer(unsigned(fetched(8 downto 7)));
          rs := to_integer(unsigned(fetched(6 downto 5)));
          imm := to_integer(unsigned(fetched(6 downto 0)));
          n.pc := (s.pc + 1) mod 16;
          case op is
            when op_li => n.regs(rd) := to_unsigned(imm, 8);
            when op_add => n.regs(rd) := s.regs(rd) + s.regs(rs);
            when op_sub => n.regs(rd) := s.regs(rd) - s.regs(rs);
            when op_bnz =>
              if s.regs(rd) /= 0 then
                n.pc := imm mod 16;
              end if;
            when op_st => n.mem(to_integer(s.regs(rs)) mod 8) := s.regs(rd);
            when op_halt =>
              n.halted := true;
              n.pc := s.pc;
          end case;
          s <= n;
          retired <= true;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa.all;

entity tb is
end entity;

architecture bench of tb is
  -- r0 := 5; r1 := 0; r2 := 1; loop: r1 := r1 + r0; r0 := r0 - r2; bnz r0 loop; st r1 -> [r3]; halt
  constant program : rom_t := (
    0 => enc(op_li, 0, 5), 1 => enc(op_li, 1, 0), 2 => enc(op_li, 2, 1), 3 => enc(op_li, 3, 6),
    4 => enc(op_add, 1, 0), 5 => enc(op_sub, 0, 2), 6 => enc(op_bnz, 0, 4), 7 => enc(op_st, 1, 3),
    8 => enc(op_halt, 0, 0), others => enc(op_halt, 0, 0));
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal retired : boolean;
  signal state : state_t;
begin
  clk <= not clk after 5 ns when now < 1 us;
  rst <= '0' after 12 ns;
  dut : entity work.cpu generic map (rom => program) port map (clk, rst, retired, state);

  lockstep : process
    variable model : state_t := (0, (others => x"00"), (others => x"00"), false);
    variable count, mismatches : natural := 0;
  begin
    wait until rst = '0';
    while not model.halted loop
      wait until rising_edge(clk) and retired;
      iss_step(program, model);
      count := count + 1;
      wait for 0 ns;
      if state /= model then
        mismatches := mismatches + 1;
        report "mismatch after " & integer'image(count) & ": dut " & image(state) & " iss " & image(model)
          severity error;
      end if;
    end loop;
    report "retired " & integer'image(count) & " instructions, " & integer'image(mismatches) & " mismatches, " &
      image(state) & ", mem(6) " & integer'image(to_integer(state.mem(6))) & " at " & time'image(now);
    wait;
  end process;
end architecture;
