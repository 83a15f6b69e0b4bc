library ieee;
use ieee.std_logic_1164.all;
use work.rv_pkg.all;

entity rv_decoder is
  port (
    instr : in  word_t;
    dec   : out decoded_t
  );
end entity rv_decoder;

architecture rtl of rv_decoder is
  function alu_of(funct3 : std_ulogic_vector(2 downto 0); alt : std_ulogic; is_reg : boolean)
    return alu_op_t is
  begin
    case funct3 is
      when "000" =>
        if is_reg and alt = '1' then
          return ALU_SUB;
        end if;
        return ALU_ADD;
      when "001" => return ALU_SLL;
      when "010" => return ALU_SLT;
      when "011" => return ALU_SLTU;
      when "100" => return ALU_XOR;
      when "101" =>
        if alt = '1' then
          return ALU_SRA;
        else
          return ALU_SRL;
        end if;
      when "110" => return ALU_OR;
      when others => return ALU_AND;
    end case;
  end function;
begin
  decode : process (instr)
    variable c : ctrl_t;
    variable imm : word_t;
  begin
    c   := CTRL_NOP;
    imm := (others => '0');
    case instr(6 downto 0) is
      when OP_LUI =>
        c.alu_op := ALU_PASS_B; c.src_b_imm := '1'; c.reg_write := '1';
        imm := imm_u(instr);
      when OP_AUIPC =>
        c.src_a_pc := true; c.src_b_imm := '1'; c.reg_write := '1';
        imm := imm_u(instr);
      when OP_JAL =>
        c.branch := BR_JAL; c.reg_write := '1'; c.wb_sel := WB_PC4;
        imm := imm_j(instr);
      when OP_JALR =>
        c.branch := BR_JALR; c.reg_write := '1'; c.wb_sel := WB_PC4; c.src_b_imm := '1';
        imm := imm_i(instr);
      when OP_BRANCH =>
        imm := imm_b(instr);
        case instr(14 downto 12) is
          when "000"  => c.branch := BR_EQ;
          when "001"  => c.branch := BR_NE;
          when "100"  => c.branch := BR_LT;
          when "101"  => c.branch := BR_GE;
          when "110"  => c.branch := BR_LTU;
          when "111"  => c.branch := BR_GEU;
          when others => c.illegal := true;
        end case;
      when OP_LOAD =>
        c.src_b_imm := '1'; c.reg_write := '1'; c.mem_read := '1'; c.wb_sel := WB_MEM;
        imm := imm_i(instr);
      when OP_STORE =>
        c.src_b_imm := '1'; c.mem_write := '1';
        imm := imm_s(instr);
      when OP_IMM =>
        c.src_b_imm := '1'; c.reg_write := '1';
        c.alu_op := alu_of(instr(14 downto 12), instr(30), false);
        imm := imm_i(instr);
      when OP_REG =>
        c.reg_write := '1';
        c.alu_op := alu_of(instr(14 downto 12), instr(30), true);
      when others =>
        c.illegal := true;
    end case;
    dec <= (ctrl => c, rd => instr(11 downto 7), rs1 => instr(19 downto 15),
            rs2 => instr(24 downto 20), imm => imm);
  end process decode;
end architecture rtl;
