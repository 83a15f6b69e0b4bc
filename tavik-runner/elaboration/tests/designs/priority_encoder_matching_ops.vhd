library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity prio_enc is
  port (req : in std_logic_vector(7 downto 0); grant : out unsigned(2 downto 0); valid : out std_logic);
end entity prio_enc;

architecture matching of prio_enc is
begin
  process (req)
  begin
    valid <= '1';
    if ?? (req ?= "1-------") then
      grant <= "111";
    elsif ?? (req ?= "01------") then
      grant <= "110";
    elsif ?? (req ?= "001-----") then
      grant <= "101";
    elsif ?? (req ?= "0001----") then
      grant <= "100";
    elsif ?? (req ?= "00001---") then
      grant <= "011";
    elsif ?? (req ?= "000001--") then
      grant <= "010";
    elsif ?? (req ?= "0000001-") then
      grant <= "001";
    elsif ?? (req ?= "00000001") then
      grant <= "000";
    else
      grant <= "000";
      valid <= '0';
    end if;
  end process;
end architecture matching;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal req : std_logic_vector(7 downto 0) := (others => '0');
  signal grant : unsigned(2 downto 0);
  signal valid : std_logic;

  function reference(v : std_logic_vector(7 downto 0)) return integer is
  begin
    for i in v'range loop
      if v(i) = '1' then
        return i;
      end if;
    end loop;
    return -1;
  end function reference;
begin
  dut : entity work.prio_enc port map (req, grant, valid);

  process
    variable mismatches : natural := 0;
    variable r : std_logic;
  begin
    for i in 0 to 255 loop
      req <= std_logic_vector(to_unsigned(i, 8));
      wait for 1 ns;
      if reference(req) = -1 then
        if valid /= '0' then
          mismatches := mismatches + 1;
        end if;
      elsif valid /= '1' or to_integer(grant) /= reference(req) then
        mismatches := mismatches + 1;
      end if;
    end loop;
    report "exhaustive check: " & integer'image(mismatches) & " mismatches";

    -- Matching operators and reductions.
    r := std_logic_vector'("1010") ?= "1-10";
    report "1010 ?= 1-10 -> " & std_logic'image(r);
    r := std_logic_vector'("1010") ?/= "1011";
    report "1010 ?/= 1011 -> " & std_logic'image(r);
    r := std_logic'('1') ?= 'H';
    report "'1' ?= 'H' -> " & std_logic'image(r);
    r := std_logic'('X') ?= '1';
    report "'X' ?= '1' -> " & std_logic'image(r);
    r := unsigned'("0101") ?< unsigned'("0110");
    report "5 ?< 6 -> " & std_logic'image(r);
    report "and 1111 = " & std_logic'image(and std_logic_vector'("1111")) & ", or 0000 = "
      & std_logic'image(or std_logic_vector'("0000")) & ", xor 0111 = " & std_logic'image(xor std_logic_vector'("0111"))
      & ", nand 1101 = " & std_logic'image(nand std_logic_vector'("1101"));
    if ?? (req(7) and req(0)) then
      report "both ends set: " & to_string(req);
    end if;
    report "std_match " & boolean'image(std_match(std_logic_vector'("10Z1"), std_logic_vector'("1--1")))
      & ", mixed and " & to_string(std_logic_vector'("1100") and '1');
    req <= "0000Z001";
    wait for 1 ns;
    report "with Z: valid " & std_logic'image(valid) & " grant " & to_string(grant);
    wait;
  end process;
end architecture sim;
