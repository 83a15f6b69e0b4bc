-- A small RV32I core (multi-cycle: fetch, execute, memory) with a program written through assembler
-- functions in a package; the program computes a sieve of primes below 100 into data memory and the
-- Fibonacci numbers; the bench peeks at the register file through an external name and checks memory.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rv_asm is
  subtype word is std_logic_vector(31 downto 0);
  type program_t is array (natural range <>) of word;
  subtype reg_t is natural range 0 to 31;
  type regfile_t is array (reg_t) of word;

  function r_type(f7 : natural; rs2, rs1 : reg_t; f3 : natural; rd : reg_t; op : natural) return word;
  function i_type(imm : integer; rs1 : reg_t; f3 : natural; rd : reg_t; op : natural) return word;
  function s_type(imm : integer; rs2, rs1 : reg_t; f3 : natural) return word;
  function b_type(imm : integer; rs2, rs1 : reg_t; f3 : natural) return word;
  function addi(rd, rs1 : reg_t; imm : integer) return word;
  function add(rd, rs1, rs2 : reg_t) return word;
  function slli(rd, rs1 : reg_t; sh : natural) return word;
  function lw(rd, rs1 : reg_t; imm : integer) return word;
  function sw(rs2, rs1 : reg_t; imm : integer) return word;
  function beq(rs1, rs2 : reg_t; off : integer) return word;
  function bne(rs1, rs2 : reg_t; off : integer) return word;
  function blt(rs1, rs2 : reg_t; off : integer) return word;
  function bge(rs1, rs2 : reg_t; off : integer) return word;
  function jal(rd : reg_t; off : integer) return word;
  function lui(rd : reg_t; imm20 : natural) return word;
  constant EBREAK : word := x"00100073";
end package;

package body rv_asm is
  function bits(v : integer; n : positive) return std_logic_vector is
  begin
    return std_logic_vector(to_signed(v, n));
  end function;

  function u(v : natural; n : positive) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(v, n));
  end function;

  function r_type(f7 : natural; rs2, rs1 : reg_t; f3 : natural; rd : reg_t; op : natural) return word is
  begin
    return u(f7, 7) & u(rs2, 5) & u(rs1, 5) & u(f3, 3) & u(rd, 5) & u(op, 7);
  end function;

  function i_type(imm : integer; rs1 : reg_t; f3 : natural; rd : reg_t; op : natural) return word is
  begin
    return bits(imm, 12) & u(rs1, 5) & u(f3, 3) & u(rd, 5) & u(op, 7);
  end function;

  function s_type(imm : integer; rs2, rs1 : reg_t; f3 : natural) return word is
    constant i : std_logic_vector(11 downto 0) := bits(imm, 12);
  begin
    return i(11 downto 5) & u(rs2, 5) & u(rs1, 5) & u(f3, 3) & i(4 downto 0) & "0100011";
  end function;

  function b_type(imm : integer; rs2, rs1 : reg_t; f3 : natural) return word is
    constant i : std_logic_vector(12 downto 0) := bits(imm, 13);
  begin
    return i(12) & i(10 downto 5) & u(rs2, 5) & u(rs1, 5) & u(f3, 3) & i(4 downto 1) & i(11) & "1100011";
  end function;

  function addi(rd, rs1 : reg_t; imm : integer) return word is
  begin return i_type(imm, rs1, 0, rd, 2#0010011#); end function;
  function add(rd, rs1, rs2 : reg_t) return word is
  begin return r_type(0, rs2, rs1, 0, rd, 2#0110011#); end function;
  function slli(rd, rs1 : reg_t; sh : natural) return word is
  begin return i_type(sh, rs1, 1, rd, 2#0010011#); end function;
  function lw(rd, rs1 : reg_t; imm : integer) return word is
  begin return i_type(imm, rs1, 2, rd, 2#0000011#); end function;
  function sw(rs2, rs1 : reg_t; imm : integer) return word is
  begin return s_type(imm, rs2, rs1, 2); end function;
  function beq(rs1, rs2 : reg_t; off : integer) return word is
  begin return b_type(off, rs2, rs1, 0); end function;
  function bne(rs1, rs2 : reg_t; off : integer) return word is
  begin return b_type(off, rs2, rs1, 1); end function;
  function blt(rs1, rs2 : reg_t; off : integer) return word is
  begin return b_type(off, rs2, rs1, 4); end function;
  function bge(rs1, rs2 : reg_t; off : integer) return word is
  begin return b_type(off, rs2, rs1, 5); end function;

  function jal(rd : reg_t; off : integer) return word is
    constant i : std_logic_vector(20 downto 0) := bits(off, 21);
  begin
    return i(20) & i(10 downto 1) & i(11) & i(19 downto 12) & u(rd, 5) & "1101111";
  end function;

  function lui(rd : reg_t; imm20 : natural) return word is
  begin
    return u(imm20, 20) & u(rd, 5) & "0110111";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_asm.all;

entity rv_core is
  generic (PROGRAM : program_t; DATA_WORDS : positive);
  port (clk, rst : in std_ulogic; halted : out boolean; retired : out natural);
end entity;

architecture multicycle of rv_core is
  type phase_t is (fetch, execute, memory, stopped);
  signal regs  : regfile_t := (others => (others => '0'));
  signal dmem  : program_t(0 to DATA_WORDS - 1) := (others => (others => '0'));
  signal pc    : unsigned(31 downto 0) := (others => '0');
  signal ir    : word;
  signal phase : phase_t := fetch;
  signal count : natural := 0;
begin
  halted <= phase = stopped;
  retired <= count;

  process (clk)
    alias opcode : std_logic_vector(6 downto 0) is ir(6 downto 0);
    alias rd     : std_logic_vector(4 downto 0) is ir(11 downto 7);
    alias funct3 : std_logic_vector(2 downto 0) is ir(14 downto 12);
    variable a, b, imm_i, imm_s, imm_b, imm_j, result : signed(31 downto 0);
    variable taken : boolean;
    variable addr  : natural;

    procedure write_rd(v : signed(31 downto 0)) is
    begin
      if unsigned(rd) /= 0 then
        regs(to_integer(unsigned(rd))) <= std_logic_vector(v);
      end if;
    end procedure;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pc <= (others => '0');
        phase <= fetch;
        count <= 0;
      else
        case phase is
          when fetch =>
            ir <= PROGRAM(to_integer(pc(31 downto 2)));
            phase <= execute;
          when execute =>
            a := signed(regs(to_integer(unsigned(ir(19 downto 15)))));
            b := signed(regs(to_integer(unsigned(ir(24 downto 20)))));
            imm_i := resize(signed(ir(31 downto 20)), 32);
            imm_s := resize(signed(std_logic_vector'(ir(31 downto 25) & ir(11 downto 7))), 32);
            imm_b := resize(signed(ir(31) & ir(7) & ir(30 downto 25) & ir(11 downto 8) & '0'), 32);
            imm_j := resize(signed(ir(31) & ir(19 downto 12) & ir(20) & ir(30 downto 21) & '0'), 32);
            pc <= pc + 4;
            phase <= fetch;
            count <= count + 1;
            case opcode is
              when "0010011" =>
                case funct3 is
                  when "000" => write_rd(a + imm_i);
                  when "001" => write_rd(shift_left(a, to_integer(unsigned(ir(24 downto 20)))));
                  when others => report "unsupported op-imm " & to_string(funct3) severity failure;
                end case;
              when "0110011" => write_rd(a + b);
              when "0110111" => write_rd(signed(word'(ir(31 downto 12) & x"000")));
              when "0000011" | "0100011" =>
                phase <= memory;
              when "1100011" =>
                case funct3 is
                  when "000" => taken := a = b;
                  when "001" => taken := a /= b;
                  when "100" => taken := a < b;
                  when "101" => taken := a >= b;
                  when others => taken := false;
                end case;
                if taken then
                  pc <= unsigned(signed(pc) + imm_b);
                end if;
              when "1101111" =>
                write_rd(signed(pc + 4));
                pc <= unsigned(signed(pc) + imm_j);
              when "1110011" =>
                phase <= stopped;
                pc <= pc;
              when others =>
                report "illegal instruction " & to_hstring(ir) severity failure;
            end case;
          when memory =>
            if ir(5) = '1' then
              addr := to_integer(unsigned(regs(to_integer(unsigned(ir(19 downto 15)))))
                      + unsigned(resize(signed(std_logic_vector'(ir(31 downto 25) & ir(11 downto 7))), 32)));
              dmem(addr / 4) <= regs(to_integer(unsigned(ir(24 downto 20))));
            else
              addr := to_integer(unsigned(regs(to_integer(unsigned(ir(19 downto 15)))))
                      + unsigned(resize(signed(ir(31 downto 20)), 32)));
              write_rd(signed(dmem(addr / 4)));
            end if;
            phase <= fetch;
          when stopped =>
            null;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use std.textio.all;
use work.rv_asm.all;

entity tb is
end entity;

architecture bench of tb is
  constant SIEVE : program_t := (
    addi(2, 0, 100), addi(4, 0, 1), addi(1, 0, 2),
    slli(5, 1, 2), sw(4, 5, 0), addi(1, 1, 1), blt(1, 2, -12),            -- flags(2 .. 99) := 1
    addi(1, 0, 2),
    slli(5, 1, 2), lw(7, 5, 0), beq(7, 0, 28), add(3, 1, 1),              -- for each prime i
    bge(3, 2, 20), slli(5, 3, 2), sw(0, 5, 0), add(3, 3, 1), jal(0, -16), -- clear 2i, 3i, ...
    addi(1, 1, 1), blt(1, 2, -40),
    addi(1, 0, 2), addi(6, 0, 0),
    slli(5, 1, 2), lw(7, 5, 0), add(6, 6, 7), addi(1, 1, 1), blt(1, 2, -16),
    sw(6, 0, 400),                                                         -- the count at word 100
    addi(1, 0, 0), addi(3, 0, 1), addi(5, 0, 404), addi(8, 0, 484),
    sw(1, 5, 0), add(7, 1, 3), add(1, 3, 0), add(3, 7, 0), addi(5, 5, 4), blt(5, 8, -20),
    lui(9, 16#12345#), addi(9, 9, 16#678#),
    EBREAK);

  signal clk, rst : std_ulogic := '1';
  signal halted   : boolean;
  signal retired  : natural;
begin
  clk <= not clk after 5 ns when not halted;
  rst <= '0' after 12 ns;

  cpu : entity work.rv_core
    generic map (PROGRAM => SIEVE, DATA_WORDS => 128)
    port map (clk => clk, rst => rst, halted => halted, retired => retired);

  peek : block
    alias regs is <<signal .tb.cpu.regs : regfile_t>>;
    alias dmem is <<signal .tb.cpu.dmem : program_t(0 to 127)>>;
  begin
    check : process
      variable primes : line := new string'("");
      variable errors : natural := 0;
      variable a, b, c : natural;
    begin
      wait until halted;
      for i in 2 to 99 loop
        if dmem(i) = x"00000001" then
          primes := new string'(primes.all & " " & integer'image(i));
        end if;
      end loop;
      report "primes below 100 (" & integer'image(to_integer(unsigned(dmem(100)))) & "):" & primes(1 to 30)
        & " ..." & primes(primes'high - 8 to primes'high);
      if to_integer(unsigned(dmem(100))) /= 25 then
        errors := errors + 1;
      end if;
      a := 0;
      b := 1;
      for k in 0 to 19 loop
        if to_integer(unsigned(dmem(101 + k))) /= a then
          report "fib(" & integer'image(k) & ") is " & to_hstring(dmem(101 + k)) severity error;
          errors := errors + 1;
        end if;
        c := a + b;
        a := b;
        b := c;
      end loop;
      report "fib(19) = " & integer'image(to_integer(unsigned(dmem(120)))) & ", x9 = " & to_hstring(regs(9))
        & ", x0 = " & to_hstring(regs(0));
      report integer'image(retired) & " instructions retired by " & time'image(now) & ", "
        & integer'image(errors) & " errors";
      finish;
    end process;
  end block;
end architecture;
