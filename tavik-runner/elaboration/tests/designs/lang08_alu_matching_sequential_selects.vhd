library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package dec_pkg is
  type op_t is (op_add, op_sub, op_and, op_nop);
  function decode(code : std_ulogic_vector(3 downto 0)) return op_t;
end package;

package body dec_pkg is
  function decode(code : std_ulogic_vector(3 downto 0)) return op_t is
    variable r : op_t;
  begin
    case? code is
      when "1---" => r := op_add;
      when "01--" => r := op_sub;
      when "001-" => r := op_and;
      when others => r := op_nop;
    end case?;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dec_pkg.all;

entity alu is
  port (
    clk  : in  std_logic;
    code : in  std_logic_vector(3 downto 0);
    a, b : in  unsigned(7 downto 0);
    y    : out unsigned(7 downto 0);
    flag : out std_logic;
    kind : out op_t
  );
end entity;

architecture rtl of alu is
  signal op : op_t;
  signal sum : unsigned(8 downto 0);
begin
  op <= decode(std_ulogic_vector(code));
  process (all)
  begin
    case op is
      when op_add => sum <= resize(a, 9) + b;
      when op_sub => sum <= resize(a, 9) - b;
      when op_and => sum <= '0' & (a and b);
      when op_nop => sum <= (others => '0');
    end case;
  end process;
  process (all)
  begin
    y <= sum(7 downto 0) when op /= op_nop else a;
    with code select? flag <=
      '1' when "11--",
      sum(8) when "10--",
      '0' when others;
    kind <= op;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dec_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal code : std_logic_vector(3 downto 0) := "0000";
  signal a, b, y : unsigned(7 downto 0) := x"00";
  signal flag : std_logic;
  signal kind : op_t;
  type int_arr is array (natural range <>) of integer;
  type u_arr is array (natural range <>) of unsigned(11 downto 0);
begin
  dut: entity work.alu port map (clk => clk, code => code, a => a, b => b, y => y, flag => flag, kind => kind);

  process
    variable v : std_logic_vector(7 downto 0) := "10110010";
    variable u : std_ulogic_vector(7 downto 0);
    variable s : signed(7 downto 0) := to_signed(-7, 8);
    variable n : integer;
    variable t : boolean;
    variable ua : u_arr(0 to 2);
    constant ia : int_arr := (4, -9, 17, 3);
    variable bv : bit_vector(5 downto 0) := "100110";
  begin
    code <= "1000"; a <= x"F0"; b <= x"20";
    wait for 1 ns;
    report "add y=" & to_hstring(y) & " flag=" & std_logic'image(flag) & " kind=" & op_t'image(kind);
    code <= "0110"; a <= x"10"; b <= x"20";
    wait for 1 ns;
    report "sub y=" & to_hstring(y) & " flag=" & std_logic'image(flag) & " kind=" & op_t'image(kind);
    code <= "1100"; 
    wait for 1 ns;
    report "c y=" & to_hstring(y) & " flag=" & std_logic'image(flag);
    code <= "0001"; a <= x"5A";
    wait for 1 ns;
    report "nop y=" & to_hstring(y) & " flag=" & std_logic'image(flag) & " kind=" & op_t'image(kind);

    report "red and=" & std_logic'image(and v) & " or=" & std_logic'image(or v) & " xor=" & std_logic'image(xor v)
      & " nand=" & std_logic'image(nand v) & " nor=" & std_logic'image(nor v) & " xnor=" & std_logic'image(xnor v);
    report "sll " & to_string(v sll 2) & " srl " & to_string(v srl 3) & " rol " & to_string(v rol 3)
      & " ror " & to_string(v ror 1) & " neg " & to_string(v sll -1);
    report "bv sla " & to_string(bv sla 2) & " sra " & to_string(bv sra 2) & " ror " & to_string(bv ror 7);
    report "signed sra " & to_string(s sra 1) & " sla " & to_string(s sla 1) & " shift_right " & to_string(shift_right(s, 2));
    u := std_ulogic_vector(v);
    v := std_logic_vector(u xor x"FF");
    report "u=" & to_string(u) & " v=" & to_hstring(v) & " o=" & to_ostring(v) & " ox=" & to_ostring(u(6 downto 0));
    report "max " & integer'image(maximum(ia)) & " min " & integer'image(minimum(ia)) & " m2 " & integer'image(maximum(3, 8));
    report "ts " & to_string(42) & " " & to_string(true) & " " & to_string('x') & " " & to_string(1.5) & " " & to_string(10 ns);
    report "th " & to_hstring(bit_vector'("110101")) & " " & to_ostring(bit_vector'("11010")) & " " & to_hstring(std_logic_vector'("1X0Z11"));
    report "umax " & to_string(maximum(unsigned'(x"12"), unsigned'(x"34")));
    ua := (resize(a, 12), resize(unsigned'(x"FFFF"), 12), others => to_unsigned(s'length, 12));
    report "ua " & to_hstring(ua(0)) & to_hstring(ua(1)) & to_hstring(ua(2));
    t := ?? ('1' and v(0));
    report "cond " & boolean'image(t) & " mt " & std_logic'image(v ?= "01001101") & std_logic'image("1-0" ?= std_logic_vector'("110"))
      & std_logic'image(a ?< b) & std_logic'image(a ?/= b) & std_logic'image('1' ?>= 'H');
    n := 5 when v(0) = '1' else 6 when v(1) = '1' else 7;
    report "n=" & integer'image(n);
    with v(1 downto 0) select
      n := 10 when "00", 11 when "01", 12 when "10", 13 when others;
    report "n=" & integer'image(n);
    if v ?= "01001101" then report "matched ?? in if"; end if;
    while ?? (v(7) or '0') loop v := v sll 1; end loop;
    report "v loop " & to_string(v);
    wait;
  end process;

  process
  begin
    clk <= '1' when now < 2 ns else unaffected;
    wait for 1 ns;
    if now > 3 ns then
      report "clk " & std_logic'image(clk);
      wait;
    end if;
  end process;
end architecture;
