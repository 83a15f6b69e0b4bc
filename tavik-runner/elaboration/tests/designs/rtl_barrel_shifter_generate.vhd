-- Logarithmic barrel shifter: a for-generate over log2(W) stages, each
-- stage choosing with an if-generate between rotate and arithmetic shift
-- at elaboration, and a case-generate for the final output register.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity barrel is
  generic (W : positive := 16; ROTATE : boolean := false; REGISTERED : natural := 1);
  port (
    clk : in std_logic;
    d : in std_logic_vector(W - 1 downto 0);
    amount : in unsigned(integer(ceil(log2(real(W)))) - 1 downto 0);
    q : out std_logic_vector(W - 1 downto 0)
  );
end entity;

architecture rtl of barrel is
  constant STAGES : natural := amount'length;
  type stage_array is array (0 to STAGES) of std_logic_vector(W - 1 downto 0);
  signal s : stage_array;
begin
  s(0) <= d;
  stage : for k in 0 to STAGES - 1 generate
    constant DIST : positive := 2 ** k;
  begin
    rot : if ROTATE generate
      s(k + 1) <= s(k)(DIST - 1 downto 0) & s(k)(W - 1 downto DIST) when amount(k) = '1' else s(k);
    else generate
      s(k + 1) <= (W - 1 downto W - DIST => s(k)(W - 1)) & s(k)(W - 1 downto DIST) when amount(k) = '1' else s(k);
    end generate;
  end generate;

  output : case REGISTERED generate
    when 0 =>
      q <= s(STAGES);
    when others =>
      process (clk)
      begin
        if rising_edge(clk) then
          q <= s(STAGES);
        end if;
      end process;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal d : std_logic_vector(15 downto 0) := x"8421";
  signal amount : unsigned(3 downto 0) := (others => '0');
  signal q_rot, q_sra : std_logic_vector(15 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  u_rot : entity work.barrel generic map (16, true, 0) port map (clk, d, amount, q_rot);
  u_sra : entity work.barrel generic map (16, false, 1) port map (clk, d, amount, q_sra);

  process
    variable errs : natural := 0;
  begin
    for a in 0 to 15 loop
      amount <= to_unsigned(a, 4);
      wait until rising_edge(clk);
      wait for 1 ns;
      if q_rot /= std_logic_vector(rotate_right(unsigned(d), a)) then
        errs := errs + 1;
        report "rotate " & integer'image(a) & " " & to_hstring(q_rot) severity error;
      end if;
      if q_sra /= std_logic_vector(shift_right(signed(d), a)) then
        errs := errs + 1;
        report "shift " & integer'image(a) & " " & to_hstring(q_sra) severity error;
      end if;
      if a mod 5 = 0 then
        report "amount " & integer'image(a) & " rotate " & to_hstring(q_rot) & " sra " & to_hstring(q_sra);
      end if;
    end loop;
    report "errors " & integer'image(errs);
    done <= true;
    wait;
  end process;
end architecture;
