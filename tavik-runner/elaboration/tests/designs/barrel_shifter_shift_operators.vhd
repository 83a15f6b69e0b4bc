library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity barrel is
  generic (W : positive := 8);
  port (
    d : in std_logic_vector(W - 1 downto 0);
    amount : in natural range 0 to W - 1;
    op : in std_logic_vector(1 downto 0);
    q : out std_logic_vector(W - 1 downto 0));
end entity barrel;

architecture log_stages of barrel is
  constant STAGES : natural := 3;
  type stage_array is array (0 to STAGES) of std_logic_vector(W - 1 downto 0);
  signal s : stage_array;
  signal amt : unsigned(STAGES - 1 downto 0);
begin
  amt <= to_unsigned(amount, STAGES);
  s(0) <= d;
  levels : for k in 0 to STAGES - 1 generate
    constant SH : natural := 2 ** k;
  begin
    with op & amt(k) select s(k + 1) <=
      s(k)(W - 1 - SH downto 0) & (SH - 1 downto 0 => '0') when "001",
      (SH - 1 downto 0 => '0') & s(k)(W - 1 downto SH) when "011",
      s(k)(W - 1 - SH downto 0) & s(k)(W - 1 downto W - SH) when "101",
      (SH - 1 downto 0 => s(k)(W - 1)) & s(k)(W - 1 downto SH) when "111",
      s(k) when others;
  end generate levels;
  q <= s(STAGES);
end architecture log_stages;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal d, q : std_logic_vector(7 downto 0);
  signal amount : natural range 0 to 7 := 0;
  signal op : std_logic_vector(1 downto 0) := "00";

  function expected(v : std_logic_vector(7 downto 0); n : natural; op : std_logic_vector(1 downto 0))
    return std_logic_vector is
  begin
    case op is
      when "00" => return std_logic_vector(shift_left(unsigned(v), n));
      when "01" => return std_logic_vector(shift_right(unsigned(v), n));
      when "10" => return std_logic_vector(rotate_left(unsigned(v), n));
      when others => return std_logic_vector(shift_right(signed(v), n));
    end case;
  end function expected;
begin
  dut : entity work.barrel port map (d, amount, op, q);

  process
    variable errors : natural := 0;
    variable bv : bit_vector(7 downto 0) := "10010110";
  begin
    d <= x"B5";
    for o in 0 to 3 loop
      op <= std_logic_vector(to_unsigned(o, 2));
      for n in 0 to 7 loop
        amount <= n;
        wait for 1 ns;
        if q /= expected(d, n, op) then
          errors := errors + 1;
          report "op " & to_string(op) & " by " & integer'image(n) & ": " & to_string(q)
            & " expected " & to_string(expected(d, n, op)) severity error;
        end if;
      end loop;
      report "op " & to_string(op) & " by 3 gives " & to_string(expected(d, 3, op));
    end loop;
    report integer'image(errors) & " errors";
    -- The predefined shift operators of bit_vector and of numeric_std.
    report "sll " & to_string(bv sll 2) & " srl " & to_string(bv srl 3) & " sla " & to_string(bv sla 1)
      & " sra " & to_string(bv sra 2) & " rol " & to_string(bv rol 3) & " ror " & to_string(bv ror 1)
      & " sll -1 " & to_string(bv sll -1);
    report "unsigned sll " & to_string(unsigned'("1011") sll 1) & " signed sra " & to_string(signed'("1011") sra 1)
      & " slv ror " & to_string(std_logic_vector'("1011") ror 1);
    wait;
  end process;
end architecture sim;
