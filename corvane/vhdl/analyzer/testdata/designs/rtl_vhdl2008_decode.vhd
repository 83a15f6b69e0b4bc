-- VHDL-2008 RTL idioms: case?, matching relations, condition operator,
-- unary reductions, process(all), sized bit-string literals, numeric_std_unsigned.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;

entity instr_decode is
  port (
    clk     : in  std_logic;
    instr   : in  std_logic_vector(15 downto 0);
    valid   : in  std_logic;
    op      : out std_logic_vector(3 downto 0);
    imm     : out std_logic_vector(11 downto 0);
    is_alu  : out std_logic;
    is_mem  : out std_logic;
    is_br   : out std_logic;
    parity  : out std_logic;
    any_set : out std_logic;
    all_set : out std_logic
  );
end entity;

architecture rtl of instr_decode is
  type kind_t is (K_ALU, K_MEM, K_BR, K_NOP);
  signal kind : kind_t;
  signal imm_r : std_logic_vector(11 downto 0);
begin
  decode : process (all)
  begin
    case? instr(15 downto 12) is
      when "00--" => kind <= K_ALU;
      when "010-" => kind <= K_MEM;
      when "0110" | "0111" => kind <= K_MEM;
      when "1---" => kind <= K_BR;
      when others => kind <= K_NOP;
    end case?;
  end process;

  is_alu <= '1' when kind = K_ALU and valid = '1' else '0';
  is_mem <= (valid ?= '1') and (instr(15 downto 13) ?/= "000");
  is_br  <= valid when kind = K_BR else '0';

  parity  <= xor instr;
  any_set <= or instr(11 downto 0);
  all_set <= and instr(11 downto 0);

  op <= instr(15 downto 12);

  immp : process (clk)
  begin
    if rising_edge(clk) then
      if ?? valid then
        imm_r <= instr(11 downto 0) + 12d"100";
      elsif imm_r ?> x"F00" then
        imm_r <= 12x"0";
      end if;
    end if;
  end process;
  imm <= imm_r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity prio_enc is
  generic (N : positive := 8);
  port (
    req   : in  std_logic_vector(N - 1 downto 0);
    idx   : out unsigned(2 downto 0);
    found : out std_logic
  );
end entity;

architecture rtl of prio_enc is
begin
  process (all)
    variable v : natural range 0 to N - 1;
  begin
    v := 0;
    for i in req'low to req'high loop
      if req(i) then
        v := i;
      end if;
    end loop;
    idx   <= to_unsigned(v, idx'length);
    found <= or req;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sel_mux is
  port (
    sel   : in  std_logic_vector(1 downto 0);
    a, b  : in  unsigned(7 downto 0);
    mode  : in  std_logic_vector(2 downto 0);
    y     : out unsigned(7 downto 0);
    z     : out std_logic_vector(7 downto 0);
    flags : out std_logic_vector(3 downto 0)
  );
end entity;

architecture rtl of sel_mux is
  constant K : unsigned(7 downto 0) := 8x"1F";
  constant M : std_logic_vector(7 downto 0) := 8sx"F";
  constant B3 : std_logic_vector(2 downto 0) := 3b"101";
  constant O6 : std_logic_vector(5 downto 0) := 6o"77";
begin
  process (all)
  begin
    case sel is
      when "00"   => y <= a + b;
      when "01"   => y <= a - b;
      when "10"   => y <= a and K;
      when others => y <= shift_left(a, 1) or shift_right(b, 2);
    end case;

    with mode select z <=
      std_logic_vector(a)         when "000",
      M                           when "001",
      "00000" & B3                when "010",
      "00" & O6                   when "011",
      (others => '-')             when others;

    flags <= (0 => a ?= b, 1 => a ?< b, 2 => a(0) xor b(0), 3 => '0');
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter_2008 is
  generic (W : positive := 10; MAX_VAL : natural := 999);
  port (
    clk, rst, en : in  std_logic;
    cnt          : out unsigned(W - 1 downto 0);
    wrap         : out std_logic
  );
end entity;

architecture rtl of counter_2008 is
  signal c : unsigned(W - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst then
        c <= (others => '0');
      elsif en then
        c <= (others => '0') when c = MAX_VAL else c + 1;
      end if;
    end if;
  end process;
  cnt  <= c;
  wrap <= en and (c ?= MAX_VAL);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_sel_var_assign is port (clk : in std_logic; op : in std_logic_vector(2 downto 0); a, b : in unsigned(7 downto 0); y : out unsigned(7 downto 0); f : out std_logic); end;
architecture rtl of rtl_sel_var_assign is
begin
  process (clk)
    variable r : unsigned(7 downto 0);
    variable z : std_logic;
  begin
    if rising_edge(clk) then
      with op select r :=
        a + b when "000",
        a - b when "001",
        a and b when "010",
        a or b when "011",
        shift_left(a, 1) when "100",
        (others => '0') when others;
      with op select? z :=
        '1' when "1--",
        '0' when others;
      r := r + 1 when z = '1' else r - 1 when op = "000" else r;
      with op select y <= r when "111", not r when others;
      f <= z;
    end if;
  end process;
end;
