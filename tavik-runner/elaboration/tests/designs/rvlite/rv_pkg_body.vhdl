package body rv_pkg is
  function clog2(n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop
      v := v * 2;
      r := r + 1;
    end loop;
    return r;
  end function;

  function sext(v : std_ulogic_vector; width : positive) return std_ulogic_vector is
  begin
    return std_ulogic_vector(resize(signed(v), width));
  end function;

  function imm_i(instr : word_t) return word_t is
  begin
    return sext(instr(31 downto 20), XLEN);
  end function;

  function imm_s(instr : word_t) return word_t is
  begin
    return sext(instr(31 downto 25) & instr(11 downto 7), XLEN);
  end function;

  function imm_b(instr : word_t) return word_t is
  begin
    return sext(instr(31) & instr(7) & instr(30 downto 25) & instr(11 downto 8) & '0', XLEN);
  end function;

  function imm_u(instr : word_t) return word_t is
  begin
    return instr(31 downto 12) & x"000";
  end function;

  function imm_j(instr : word_t) return word_t is
  begin
    return sext(instr(31) & instr(19 downto 12) & instr(20) & instr(30 downto 21) & '0', XLEN);
  end function;

  function branch_taken(kind : branch_t; a, b : word_t) return boolean is
  begin
    case kind is
      when BR_NONE          => return false;
      when BR_EQ            => return a = b;
      when BR_NE            => return a /= b;
      when BR_LT            => return signed(a) < signed(b);
      when BR_GE            => return signed(a) >= signed(b);
      when BR_LTU           => return unsigned(a) < unsigned(b);
      when BR_GEU           => return unsigned(a) >= unsigned(b);
      when BR_JAL | BR_JALR => return true;
    end case;
  end function;
end package body rv_pkg;
