library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Logarithmic barrel shifter: one generate stage per bit of the shift amount.
entity barrel_shifter is
  generic (WIDTH_LOG2 : positive := 3);
  port (
    din   : in  std_logic_vector(2 ** WIDTH_LOG2 - 1 downto 0);
    shamt : in  unsigned(WIDTH_LOG2 - 1 downto 0);
    op    : in  std_logic_vector(1 downto 0);  -- 00 sll, 01 srl, 10 sra, 11 ror
    dout  : out std_logic_vector(2 ** WIDTH_LOG2 - 1 downto 0));
end entity;

architecture rtl of barrel_shifter is
  constant W : positive := 2 ** WIDTH_LOG2;
  type stage_array is array (0 to WIDTH_LOG2) of std_logic_vector(W - 1 downto 0);
  signal stage : stage_array;
begin
  stage(0) <= din;
  stages : for s in 0 to WIDTH_LOG2 - 1 generate
    constant AMOUNT : natural := 2 ** s;
  begin
    process (all)
      variable x : std_logic_vector(W - 1 downto 0);
    begin
      x := stage(s);
      if shamt(s) = '1' then
        case op is
          when "00" => x := x(W - 1 - AMOUNT downto 0) & (AMOUNT - 1 downto 0 => '0');
          when "01" => x := (AMOUNT - 1 downto 0 => '0') & x(W - 1 downto AMOUNT);
          when "10" => x := (AMOUNT - 1 downto 0 => x(W - 1)) & x(W - 1 downto AMOUNT);
          when others => x := x(AMOUNT - 1 downto 0) & x(W - 1 downto AMOUNT);
        end case;
      end if;
      stage(s + 1) <= x;
    end process;
  end generate;
  dout <= stage(WIDTH_LOG2);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal din, dout : std_logic_vector(7 downto 0);
  signal shamt : unsigned(2 downto 0);
  signal op : std_logic_vector(1 downto 0);
  signal din16, dout16 : std_logic_vector(15 downto 0);
  signal shamt16 : unsigned(3 downto 0);
begin
  dut : entity work.barrel_shifter generic map (3) port map (din, shamt, op, dout);
  dut16 : entity work.barrel_shifter generic map (WIDTH_LOG2 => 4) port map (din16, shamt16, op, dout16);

  process
    type op_names is array (0 to 3) of string(1 to 3);
    constant NAMES : op_names := ("sll", "srl", "sra", "ror");
    variable expect : std_logic_vector(7 downto 0);
    variable bv : bit_vector(7 downto 0);
    variable u : unsigned(15 downto 0);
    variable errors : natural := 0;
    variable checks : natural := 0;
  begin
    for o in 0 to 3 loop
      op <= std_logic_vector(to_unsigned(o, 2));
      for a in 0 to 7 loop
        for v in 0 to 3 loop
          case v is
            when 0 => din <= x"81";
            when 1 => din <= x"5C";
            when 2 => din <= x"F0";
            when others => din <= x"3B";
          end case;
          shamt <= to_unsigned(a, 3);
          wait for 1 ns;
          -- reference through numeric_std functions and the bit_vector operators
          bv := to_bitvector(din);
          case o is
            when 0 =>
              expect := std_logic_vector(shift_left(unsigned(din), a));
              assert to_stdlogicvector(bv sll a) = expect report "sll differs";
            when 1 =>
              expect := std_logic_vector(shift_right(unsigned(din), a));
              assert to_stdlogicvector(bv srl a) = expect report "srl differs";
            when 2 =>
              expect := std_logic_vector(shift_right(signed(din), a));
              assert to_stdlogicvector(bv sra a) = expect report "sra differs";
            when others =>
              expect := std_logic_vector(rotate_right(unsigned(din), a));
              assert to_stdlogicvector(bv ror a) = expect report "ror differs";
              assert (din ror a) = expect report "std_logic_vector ror differs";
              assert (din rol (8 - a)) = expect report "rol differs";
          end case;
          checks := checks + 1;
          if dout /= expect then
            errors := errors + 1;
            report NAMES(o) & " " & to_hstring(din) & " by " & integer'image(a) & " gave " & to_hstring(dout)
              & ", expected " & to_hstring(expect) severity error;
          end if;
        end loop;
      end loop;
    end loop;
    report "8-bit: " & integer'image(checks) & " checks, " & integer'image(errors) & " errors";

    din16 <= x"8421";
    for a in 0 to 15 loop
      shamt16 <= to_unsigned(a, 4);
      op <= "11";
      wait for 1 ns;
      u := unsigned(din16) ror a;
      assert dout16 = std_logic_vector(u) report "16-bit ror differs at " & integer'image(a) severity error;
      op <= "10";
      wait for 1 ns;
      assert dout16 = std_logic_vector(shift_right(signed(din16), a))
        report "16-bit sra differs at " & integer'image(a) severity error;
      if a mod 5 = 0 then
        report "sra " & integer'image(a) & ": " & to_string(dout16);
      end if;
    end loop;
    -- negative shift amounts reverse the direction
    bv := "10010110";
    report "sll -2: " & to_string(bv sll -2) & ", ror -3: " & to_string(bv ror -3)
      & ", shift_left by 9: " & to_string(shift_left(unsigned'("10010110"), 9));
    wait;
  end process;
end architecture;
