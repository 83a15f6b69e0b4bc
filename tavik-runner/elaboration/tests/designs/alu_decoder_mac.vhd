-- ALU with a decoded opcode record, pipelined MAC, register file and a small decoder with case?.
context ieee_std is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
end context;

context work.ieee_std;
package cpu_pkg is
  type alu_op_t is (OP_ADD, OP_SUB, OP_AND, OP_OR, OP_XOR, OP_SLL, OP_SRA, OP_SLT);
  type ctrl_t is record
    op : alu_op_t;
    use_imm : boolean;
    wr_en : std_logic;
  end record;
  constant CTRL_NOP : ctrl_t := (op => OP_ADD, use_imm => false, wr_en => '0');
  subtype word_t is std_logic_vector(15 downto 0);
  type word_array is array (natural range <>) of word_t;
  function decode(instr : std_logic_vector(7 downto 0)) return ctrl_t;
end package;

package body cpu_pkg is
  function decode(instr : std_logic_vector(7 downto 0)) return ctrl_t is
    variable c : ctrl_t := CTRL_NOP;
  begin
    case? instr is
      when "0000----" => c := (OP_ADD, false, '1');
      when "0001----" => c := (OP_SUB, false, '1');
      when "001-0---" => c := (OP_AND, false, '1');
      when "001-1---" => c := (OP_OR, false, '1');
      when "0100----" => c := (op => OP_XOR, use_imm => false, wr_en => '1');
      when "0101----" => c := (op => OP_SLL, use_imm => true, wr_en => '1');
      when "011-----" => c := (op => OP_SRA, use_imm => true, wr_en => '1');
      when "1-------" => c := (op => OP_SLT, use_imm => false, wr_en => '1');
      when others => c := CTRL_NOP;
    end case?;
    return c;
  end function;
end package body;

context work.ieee_std;
use work.cpu_pkg.all;

entity alu is
  port (ctrl : in ctrl_t;
        a, b : in word_t;
        imm : in unsigned(3 downto 0);
        y : out word_t;
        zero : out std_logic);
end entity;

architecture rtl of alu is
begin
  process (all)
    variable sa, sb : signed(15 downto 0);
    variable r : signed(15 downto 0);
  begin
    sa := signed(a);
    sb := signed(b) when not ctrl.use_imm else signed(resize(imm, 16));
    case ctrl.op is
      when OP_ADD => r := sa + sb;
      when OP_SUB => r := sa - sb;
      when OP_AND => r := sa and sb;
      when OP_OR => r := sa or sb;
      when OP_XOR => r := sa xor sb;
      when OP_SLL => r := shift_left(sa, to_integer(imm));
      when OP_SRA => r := shift_right(sa, to_integer(imm));
      when OP_SLT => r := (0 => '1', others => '0') when sa < sb else (others => '0');
    end case;
    y <= std_logic_vector(r);
    zero <= r ?= 0;
  end process;
end architecture;

context work.ieee_std;
use work.cpu_pkg.all;

entity regfile is
  generic (NREGS : positive := 8);
  port (clk : in std_logic;
        we : in std_logic;
        waddr, raddr1, raddr2 : in natural range 0 to NREGS - 1;
        wdata : in word_t;
        rdata1, rdata2 : out word_t);
end entity;

architecture rtl of regfile is
  signal regs : word_array(0 to NREGS - 1) := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' and waddr /= 0 then
        regs(waddr) <= wdata;
      end if;
    end if;
  end process;
  rdata1 <= regs(raddr1);
  rdata2 <= regs(raddr2);
end architecture;

context work.ieee_std;

entity mac is
  generic (AW : positive := 8; ACCW : positive := 20);
  port (clk, rst, en : in std_logic;
        a, b : in signed(AW - 1 downto 0);
        acc : out signed(ACCW - 1 downto 0));
end entity;

architecture pipelined of mac is
  signal a_r, b_r : signed(AW - 1 downto 0) := (others => '0');
  signal prod : signed(2 * AW - 1 downto 0) := (others => '0');
  signal en_r : std_logic_vector(1 to 2) := "00";
  signal acc_i : signed(ACCW - 1 downto 0) := (others => '0');
begin
  acc <= acc_i;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        en_r <= "00";
        acc_i <= (others => '0');
      else
        a_r <= a;
        b_r <= b;
        en_r <= en & en_r(1);
        prod <= a_r * b_r;
        if en_r(2) = '1' then
          acc_i <= acc_i + resize(prod, ACCW);
        end if;
      end if;
    end if;
  end process;
end architecture;

context work.ieee_std;
use work.cpu_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal done : boolean := false;
  signal ctrl : ctrl_t := CTRL_NOP;
  signal a, b, y : word_t := (others => '0');
  signal imm : unsigned(3 downto 0) := "0000";
  signal zero : std_logic;
  signal we : std_logic := '0';
  signal waddr, ra1, ra2 : natural range 0 to 7 := 0;
  signal wdata, rd1, rd2 : word_t;
  signal ma, mb : signed(7 downto 0) := (others => '0');
  signal men : std_logic := '0';
  signal macc : signed(19 downto 0);
begin
  clk <= not clk after 5 ns when not done;

  u_alu : entity work.alu port map (ctrl => ctrl, a => a, b => b, imm => imm, y => y, zero => zero);
  u_rf : entity work.regfile generic map (NREGS => 8)
    port map (clk => clk, we => we, waddr => waddr, raddr1 => ra1, raddr2 => ra2,
              wdata => wdata, rdata1 => rd1, rdata2 => rd2);
  u_mac : entity work.mac generic map (AW => 8, ACCW => 20)
    port map (clk => clk, rst => rst, en => men, a => ma, b => mb, acc => macc);

  alu_test : process
    type vec_t is record
      instr : std_logic_vector(7 downto 0);
      a, b : integer;
      imm : natural;
      expect : integer;
    end record;
    type vec_array is array (positive range <>) of vec_t;
    constant vectors : vec_array := (
      (x"00", 100, 23, 0, 123),
      (x"1F", 100, 123, 0, -23),
      (x"20", 16#0F0F#, 16#00FF#, 0, 16#000F#),
      (x"38", 16#0F00#, 16#00F0#, 0, 16#0FF0#),
      (x"40", -1, 16#0F0F#, 0, -3856),
      (x"50", 3, 0, 4, 48),
      (x"61", -64, 0, 3, -8),
      (x"80", -5, 3, 0, 1),
      (x"FF", 7, -3, 0, 0));
    variable c : ctrl_t;
    variable errors : natural := 0;
  begin
    for i in vectors'range loop
      c := decode(vectors(i).instr);
      ctrl <= c;
      a <= std_logic_vector(to_signed(vectors(i).a, 16));
      b <= std_logic_vector(to_signed(vectors(i).b, 16));
      imm <= to_unsigned(vectors(i).imm, 4);
      wait for 1 ns;
      if signed(y) /= vectors(i).expect then
        errors := errors + 1;
        report "vector " & integer'image(i) & " (" & alu_op_t'image(c.op) & "): got " &
          integer'image(to_integer(signed(y))) & ", expected " & integer'image(vectors(i).expect)
          severity error;
      end if;
      assert (zero = '1') = (vectors(i).expect = 0) report "zero flag wrong at " & integer'image(i);
    end loop;
    assert decode(x"2C").op = OP_OR and decode(x"24").op = OP_AND severity error;
    assert decode("0110ZZ01").op = OP_SRA report "decode with don't care bits" severity error;
    report "ALU vectors done, errors = " & integer'image(errors);
    wait;
  end process;

  rf_test : process
  begin
    wait until rst = '0';
    for i in 0 to 7 loop
      wait until falling_edge(clk);
      we <= '1';
      waddr <= i;
      wdata <= std_logic_vector(to_unsigned(i * 4369, 16));
    end loop;
    wait until falling_edge(clk);
    we <= '0';
    for i in 0 to 7 loop
      ra1 <= i;
      ra2 <= 7 - i;
      wait for 1 ns;
      assert rd1 = std_logic_vector(to_unsigned(i * 4369 * boolean'pos(i /= 0), 16))
        report "r" & integer'image(i) & " = " & to_hstring(rd1) severity error;
      assert rd2 = std_logic_vector(to_unsigned((7 - i) * 4369 * boolean'pos(i /= 7), 16))
        report "r" & integer'image(7 - i) & " = " & to_hstring(rd2) severity error;
    end loop;
    report "register file done";
    wait;
  end process;

  mac_test : process
    variable expect : integer := 0;
  begin
    wait for 12 ns;
    rst <= '0';
    for i in -10 to 10 loop
      wait until falling_edge(clk);
      ma <= to_signed(i * 12, 8);
      mb <= to_signed(-i * 5 + 3, 8);
      men <= '1';
      expect := expect + (i * 12) * (-i * 5 + 3);
    end loop;
    wait until falling_edge(clk);
    men <= '0';
    for k in 1 to 4 loop
      wait until falling_edge(clk);
    end loop;
    assert macc = expect report "MAC " & integer'image(to_integer(macc)) & ", expected " &
      integer'image(expect) severity error;
    report "MAC result " & to_string(macc) & " = " & integer'image(to_integer(macc));
    done <= true;
    wait;
  end process;
end architecture;
