library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity prio_enc is
  port (req : in std_logic_vector(7 downto 0); grant : out std_logic_vector(2 downto 0); valid : out std_logic);
end entity;
architecture rtl of prio_enc is
begin
  process (all)
  begin
    valid <= '1';
    case? req is
      when "1-------" => grant <= "111";
      when "01------" => grant <= "110";
      when "001-----" => grant <= "101";
      when "0001----" => grant <= "100";
      when "00001---" => grant <= "011";
      when "000001--" => grant <= "010";
      when "0000001-" => grant <= "001";
      when "00000001" => grant <= "000";
      when others => grant <= "---"; valid <= '0';
    end case?;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal req : std_logic_vector(7 downto 0) := (others => '0');
  signal grant : std_logic_vector(2 downto 0);
  signal valid : std_logic;
  signal sel : std_logic_vector(1 downto 0) := "00";
  signal mux_out : std_logic;
  signal a, b, c, d : std_logic := '0';
  signal en : std_logic := 'H';
begin
  dut : entity work.prio_enc port map (req, grant, valid);
  with sel select? mux_out <= a when "00", b when "01", c when "1-", 'X' when others;

  process
    variable v : integer;
    variable s : string(1 to 3);
    variable m : std_ulogic;
    variable u : unsigned(3 downto 0);
  begin
    for i in 0 to 8 loop
      req <= std_logic_vector(shift_left(to_unsigned(1, 8), i - 1)) when i > 0 else (others => '0');
      wait for 1 ns;
      report "req " & to_string(req) & " grant " & to_string(grant) & " valid " & std_logic'image(valid);
    end loop;
    for i in 0 to 3 loop
      v := 10 when i = 0 else 20 when i = 1 else 30;
      with i select s := "one" when 1, "two" when 2, "etc" when others;
      report "cond var " & integer'image(v) & " sel var " & s;
    end loop;
    m := std_ulogic_vector'("1010") ?= "1L1L";
    report "?= " & std_ulogic'image(m) & " ?/= " & std_ulogic'image(std_ulogic_vector'("10") ?/= "1X") & " ?< " & std_ulogic'image(unsigned'("0011") ?< unsigned'("0101")) &
           " ?>= " & std_ulogic'image('1' ?>= 'H');
    if en then report "?? on H is true"; end if;
    if not (std_ulogic_vector'("1-") ?= "11") then report "unexpected" severity error; else report "?= with dash matches"; end if;
    u := "1010";
    report "unary and/or/xor " & std_ulogic'image(and u) & std_ulogic'image(or u) & std_ulogic'image(xor u) &
           " nand " & std_ulogic'image(nand u) & " vec op " & to_string(u and '1') & " " & to_string('0' or u);
    a <= '1'; b <= '0'; c <= 'Z';
    for i in 0 to 3 loop
      sel <= std_logic_vector(to_unsigned(i, 2));
      wait for 1 ns;
      report "mux sel " & to_string(sel) & " -> " & std_logic'image(mux_out);
    end loop;
    case u is
      when "1010" | "0101" => report "plain case alt";
      when others => null;
    end case;
    report "minimum " & integer'image(minimum(3, -2)) & " maximum " & real'image(maximum(1.5, 2.5)) &
           " vec max " & to_string(maximum(unsigned'("0110"), "1001"));
    report "to_string int " & to_string(-42) & " real " & to_string(2.5) & " time " & to_string(20 ns);
    wait;
  end process;
end architecture;
