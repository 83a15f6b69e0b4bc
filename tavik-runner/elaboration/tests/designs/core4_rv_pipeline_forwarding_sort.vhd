-- A five-stage pipelined RV32I subset (fetch, decode, execute, memory, write-back) with pipeline
-- registers as records, forwarding from the memory and write-back stages, a load-use stall, branch
-- resolution in execute with a two-instruction flush, and separate instruction and data memories.
-- The program, assembled by functions into a constant ROM, bubble-sorts eight words in data memory;
-- the bench checks the sorted memory, the cycle count and the stall and flush counters.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rvp_pkg is
  subtype word is std_logic_vector(31 downto 0);
  type word_array is array (natural range <>) of word;
  subtype reg_index is natural range 0 to 31;
  type op_t is (NOP, ALU_REG, ALU_IMM, LOAD, STORE, BRANCH, JAL, HALT);
  type alu_t is (ADD, SUB, SLT, AND_OP, OR_OP, XOR_OP, SLL_OP, SRL_OP);
  type cond_t is (EQ, NE, LT, GE);

  type decoded_t is record
    op : op_t;
    alu : alu_t;
    cond : cond_t;
    rd, rs1, rs2 : reg_index;
    imm : signed(31 downto 0);
  end record;
  constant BUBBLE : decoded_t := (NOP, ADD, EQ, 0, 0, 0, (others => '0'));

  type if_id_t is record
    valid : boolean;
    pc : unsigned(31 downto 0);
    insn : word;
  end record;
  type id_ex_t is record
    valid : boolean;
    pc : unsigned(31 downto 0);
    d : decoded_t;
    a, b : word;
  end record;
  type ex_mem_t is record
    valid : boolean;
    d : decoded_t;
    result, store_data : word;
  end record;
  type mem_wb_t is record
    valid : boolean;
    d : decoded_t;
    result : word;
  end record;

  function decode(insn : word) return decoded_t;
  function writes_rd(d : decoded_t) return boolean;
  -- assembler helpers
  function addi(rd, rs1 : reg_index; imm : integer) return word;
  function add(rd, rs1, rs2 : reg_index) return word;
  function slt(rd, rs1, rs2 : reg_index) return word;
  function slli(rd, rs1 : reg_index; sh : natural) return word;
  function lw(rd, rs1 : reg_index; imm : integer) return word;
  function sw(rs2, rs1 : reg_index; imm : integer) return word;
  function beq(rs1, rs2 : reg_index; off : integer) return word;
  function bne(rs1, rs2 : reg_index; off : integer) return word;
  function blt(rs1, rs2 : reg_index; off : integer) return word;
  function jal(rd : reg_index; off : integer) return word;
  constant ECALL : word := x"00000073";
end package;

package body rvp_pkg is
  function r5(n : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n, 5));
  end function;

  function i_type(imm : integer; rs1 : reg_index; f3 : std_logic_vector(2 downto 0); rd : reg_index;
                  opc : std_logic_vector(6 downto 0)) return word is
  begin
    return std_logic_vector(to_signed(imm, 12)) & r5(rs1) & f3 & r5(rd) & opc;
  end function;

  function b_type(off : integer; rs1, rs2 : reg_index; f3 : std_logic_vector(2 downto 0)) return word is
    constant i : std_logic_vector(12 downto 0) := std_logic_vector(to_signed(off, 13));
  begin
    return i(12) & i(10 downto 5) & r5(rs2) & r5(rs1) & f3 & i(4 downto 1) & i(11) & "1100011";
  end function;

  function addi(rd, rs1 : reg_index; imm : integer) return word is
  begin
    return i_type(imm, rs1, "000", rd, "0010011");
  end function;

  function add(rd, rs1, rs2 : reg_index) return word is
  begin
    return "0000000" & r5(rs2) & r5(rs1) & "000" & r5(rd) & "0110011";
  end function;

  function slt(rd, rs1, rs2 : reg_index) return word is
  begin
    return "0000000" & r5(rs2) & r5(rs1) & "010" & r5(rd) & "0110011";
  end function;

  function slli(rd, rs1 : reg_index; sh : natural) return word is
  begin
    return i_type(sh, rs1, "001", rd, "0010011");
  end function;

  function lw(rd, rs1 : reg_index; imm : integer) return word is
  begin
    return i_type(imm, rs1, "010", rd, "0000011");
  end function;

  function sw(rs2, rs1 : reg_index; imm : integer) return word is
    constant i : std_logic_vector(11 downto 0) := std_logic_vector(to_signed(imm, 12));
  begin
    return i(11 downto 5) & r5(rs2) & r5(rs1) & "010" & i(4 downto 0) & "0100011";
  end function;

  function beq(rs1, rs2 : reg_index; off : integer) return word is
  begin
    return b_type(off, rs1, rs2, "000");
  end function;

  function bne(rs1, rs2 : reg_index; off : integer) return word is
  begin
    return b_type(off, rs1, rs2, "001");
  end function;

  function blt(rs1, rs2 : reg_index; off : integer) return word is
  begin
    return b_type(off, rs1, rs2, "100");
  end function;

  function jal(rd : reg_index; off : integer) return word is
    constant i : std_logic_vector(20 downto 0) := std_logic_vector(to_signed(off, 21));
  begin
    return i(20) & i(10 downto 1) & i(11) & i(19 downto 12) & r5(rd) & "1101111";
  end function;

  function decode(insn : word) return decoded_t is
    variable d : decoded_t := BUBBLE;
    constant f3 : std_logic_vector(2 downto 0) := insn(14 downto 12);
  begin
    d.rd := to_integer(unsigned(insn(11 downto 7)));
    d.rs1 := to_integer(unsigned(insn(19 downto 15)));
    d.rs2 := to_integer(unsigned(insn(24 downto 20)));
    case insn(6 downto 0) is
      when "0110011" | "0010011" =>
        if insn(5) = '1' then d.op := ALU_REG; else d.op := ALU_IMM; d.rs2 := 0; end if;
        d.imm := resize(signed(insn(31 downto 20)), 32);
        case f3 is
          when "000" => if insn(5) = '1' and insn(30) = '1' then d.alu := SUB; else d.alu := ADD; end if;
          when "001" => d.alu := SLL_OP;
          when "010" => d.alu := SLT;
          when "100" => d.alu := XOR_OP;
          when "101" => d.alu := SRL_OP;
          when "110" => d.alu := OR_OP;
          when others => d.alu := AND_OP;
        end case;
      when "0000011" =>
        d.op := LOAD;
        d.rs2 := 0;
        d.imm := resize(signed(insn(31 downto 20)), 32);
      when "0100011" =>
        d.op := STORE;
        d.rd := 0;
        d.imm := resize(signed(std_logic_vector'(insn(31 downto 25) & insn(11 downto 7))), 32);
      when "1100011" =>
        d.op := BRANCH;
        d.rd := 0;
        d.imm := resize(signed(std_logic_vector'(insn(31) & insn(7) & insn(30 downto 25) & insn(11 downto 8) & '0')), 32);
        case f3 is
          when "000" => d.cond := EQ;
          when "001" => d.cond := NE;
          when "100" => d.cond := LT;
          when others => d.cond := GE;
        end case;
      when "1101111" =>
        d.op := JAL;
        d.rs1 := 0;
        d.rs2 := 0;
        d.imm := resize(signed(std_logic_vector'(insn(31) & insn(19 downto 12) & insn(20) & insn(30 downto 21) & '0')), 32);
      when "1110011" =>
        d.op := HALT;
        d.rd := 0;
      when others =>
        d := BUBBLE;
    end case;
    return d;
  end function;

  function writes_rd(d : decoded_t) return boolean is
  begin
    return d.rd /= 0 and (d.op = ALU_REG or d.op = ALU_IMM or d.op = LOAD or d.op = JAL);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rvp_pkg.all;

entity rv_pipeline is
  generic (IMEM : word_array; DMEM_INIT : word_array);
  port (clk, rst : in std_logic; halted : out boolean; dmem_out : out word_array(DMEM_INIT'range);
        cycles, retired, stalls, flushes : out natural);
end entity;

architecture rtl of rv_pipeline is
  type regfile_t is array (0 to 31) of word;
  signal regs : regfile_t := (others => (others => '0'));
  signal dmem : word_array(DMEM_INIT'range) := DMEM_INIT;
  signal pc : unsigned(31 downto 0) := (others => '0');
  signal if_id : if_id_t := (false, (others => '0'), (others => '0'));
  signal id_ex : id_ex_t := (false, (others => '0'), BUBBLE, (others => '0'), (others => '0'));
  signal ex_mem : ex_mem_t := (false, BUBBLE, (others => '0'), (others => '0'));
  signal mem_wb : mem_wb_t := (false, BUBBLE, (others => '0'));
  signal stop : boolean := false;
  signal n_cycles, n_retired, n_stalls, n_flushes : natural := 0;
begin
  halted <= stop;
  dmem_out <= dmem;
  cycles <= n_cycles;
  retired <= n_retired;
  stalls <= n_stalls;
  flushes <= n_flushes;

  pipeline : process (clk)
    variable d : decoded_t;
    variable a, b, res : word;
    variable taken, load_use : boolean;
    variable target : unsigned(31 downto 0);

    -- the newest value of a register: execute's result ahead of memory's, then the register file
    function forward(r : reg_index; rf : word; em : ex_mem_t; mw : mem_wb_t; mem_value : word) return word is
    begin
      if r = 0 then
        return (others => '0');
      elsif em.valid and writes_rd(em.d) and em.d.rd = r then
        if em.d.op = LOAD then return mem_value; end if;
        return em.result;
      elsif mw.valid and writes_rd(mw.d) and mw.d.rd = r then
        return mw.result;
      end if;
      return rf;
    end function;

    variable mem_value : word;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pc <= (others => '0');
        if_id.valid <= false;
        id_ex.valid <= false;
        ex_mem.valid <= false;
        mem_wb.valid <= false;
        stop <= false;
      elsif not stop then
        n_cycles <= n_cycles + 1;

        -- write-back
        if mem_wb.valid then
          if writes_rd(mem_wb.d) then
            regs(mem_wb.d.rd) <= mem_wb.result;
          end if;
          n_retired <= n_retired + 1;
          if mem_wb.d.op = HALT then
            stop <= true;
          end if;
        end if;

        -- memory
        mem_value := (others => '0');
        if ex_mem.valid and ex_mem.d.op = LOAD then
          mem_value := dmem(to_integer(unsigned(ex_mem.result(31 downto 2))));
        end if;
        if ex_mem.valid and ex_mem.d.op = STORE then
          dmem(to_integer(unsigned(ex_mem.result(31 downto 2)))) <= ex_mem.store_data;
        end if;
        mem_wb.valid <= ex_mem.valid;
        mem_wb.d <= ex_mem.d;
        if ex_mem.d.op = LOAD then mem_wb.result <= mem_value; else mem_wb.result <= ex_mem.result; end if;

        -- execute, with operands forwarded from the two stages ahead
        d := id_ex.d;
        a := forward(d.rs1, id_ex.a, ex_mem, mem_wb, mem_value);
        b := forward(d.rs2, id_ex.b, ex_mem, mem_wb, mem_value);
        taken := false;
        target := unsigned(signed(id_ex.pc) + d.imm);
        res := (others => '0');
        case d.op is
          when ALU_REG | ALU_IMM =>
            if d.op = ALU_IMM then b := std_logic_vector(d.imm); end if;
            case d.alu is
              when ADD => res := std_logic_vector(signed(a) + signed(b));
              when SUB => res := std_logic_vector(signed(a) - signed(b));
              when SLT => if signed(a) < signed(b) then res := x"00000001"; end if;
              when AND_OP => res := a and b;
              when OR_OP => res := a or b;
              when XOR_OP => res := a xor b;
              when SLL_OP => res := std_logic_vector(shift_left(unsigned(a), to_integer(unsigned(b(4 downto 0)))));
              when SRL_OP => res := std_logic_vector(shift_right(unsigned(a), to_integer(unsigned(b(4 downto 0)))));
            end case;
          when LOAD | STORE => res := std_logic_vector(signed(a) + d.imm);
          when BRANCH =>
            case d.cond is
              when EQ => taken := a = b;
              when NE => taken := a /= b;
              when LT => taken := signed(a) < signed(b);
              when GE => taken := signed(a) >= signed(b);
            end case;
          when JAL =>
            res := std_logic_vector(id_ex.pc + 4);
            taken := true;
          when NOP | HALT => null;
        end case;
        taken := taken and id_ex.valid;
        ex_mem <= (id_ex.valid, d, res, b);

        -- decode, with a one-cycle stall when the instruction needs a value still being loaded
        d := decode(if_id.insn);
        load_use := id_ex.valid and id_ex.d.op = LOAD and id_ex.d.rd /= 0 and if_id.valid
                    and (id_ex.d.rd = d.rs1 or id_ex.d.rd = d.rs2);
        if taken then
          -- the two younger instructions were fetched down the wrong path
          id_ex.valid <= false;
          if_id.valid <= false;
          pc <= target;
          n_flushes <= n_flushes + 1;
        elsif load_use then
          id_ex.valid <= false;
          n_stalls <= n_stalls + 1;
        else
          id_ex <= (if_id.valid, if_id.pc, d, regs(d.rs1), regs(d.rs2));
          -- a register written back in this cycle is read through
          if mem_wb.valid and writes_rd(mem_wb.d) then
            if mem_wb.d.rd = d.rs1 then id_ex.a <= mem_wb.result; end if;
            if mem_wb.d.rd = d.rs2 then id_ex.b <= mem_wb.result; end if;
          end if;
          -- fetch; nothing is fetched past a halt
          if if_id.valid and d.op = HALT then
            if_id.valid <= false;
          else
            if_id <= (true, pc, IMEM(to_integer(pc(31 downto 2))));
            pc <= pc + 4;
          end if;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rvp_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant N : positive := 8;
  -- x1 = i (outer), x2 = j, x3 = address of a(j), x4/x5 = a(j), a(j+1), x6 = swap flag, x7 = N - 1
  constant PROGRAM : word_array := (
    0  => addi(7, 0, N - 1),
    1  => addi(1, 0, 0),              -- outer: i = 0
    2  => addi(2, 0, 0),              -- inner: j = 0
    3  => slli(3, 2, 2),              -- x3 = j * 4
    4  => lw(4, 3, 0),
    5  => lw(5, 3, 4),
    6  => slt(6, 5, 4),               -- a(j+1) < a(j) ?
    7  => beq(6, 0, 12),              -- no swap: skip the two stores
    8  => sw(5, 3, 0),
    9  => sw(4, 3, 4),
    10 => addi(2, 2, 1),
    11 => blt(2, 7, -32),             -- j < N - 1: back to 3
    12 => addi(1, 1, 1),
    13 => blt(1, 7, -44),             -- i < N - 1: back to 2
    14 => jal(8, 8),                  -- skip the trap
    15 => addi(9, 0, -1),
    16 => ECALL,
    17 to 19 => addi(0, 0, 0));
  constant DATA : word_array(0 to N - 1) := (x"00000031", x"FFFFFFF9", x"00000007", x"00000100",
                                             x"00000000", x"80000000", x"00000007", x"7FFFFFFF");
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal halted : boolean;
  signal dmem : word_array(DATA'range);
  signal cycles, retired, stalls, flushes : natural;
begin
  clk <= not clk after 5 ns when not halted else '0';
  dut : entity work.rv_pipeline generic map (PROGRAM, DATA)
    port map (clk, rst, halted, dmem, cycles, retired, stalls, flushes);

  process
    variable sorted : boolean := true;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    wait until halted for 50 us;
    assert halted report "the program did not halt" severity failure;
    for i in 0 to N - 2 loop
      if signed(dmem(i)) > signed(dmem(i + 1)) then
        sorted := false;
        report "words " & integer'image(i) & " and " & integer'image(i + 1) & " out of order: "
               & to_hstring(dmem(i)) & " " & to_hstring(dmem(i + 1)) severity error;
      end if;
    end loop;
    report "sorted " & boolean'image(sorted) & ": " & to_hstring(dmem(0)) & " .. " & to_hstring(dmem(N - 1));
    report integer'image(retired) & " instructions in " & integer'image(cycles) & " cycles, " & integer'image(stalls)
           & " load-use stalls, " & integer'image(flushes) & " flushes";
    assert retired + stalls + 2 * flushes + 4 = cycles report "cycle accounting" severity error;
    wait;
  end process;
end architecture;
