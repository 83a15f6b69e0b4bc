library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal req : std_logic_vector(3 downto 0) := "0000";
  signal gnt : std_logic_vector(3 downto 0);
  signal any_req, all_req, odd : std_logic;
begin
  any_req <= or req;
  all_req <= and req;
  odd <= xor req;
  -- priority arbiter with case?
  process (all)
  begin
    case? req is
      when "---1" => gnt <= "0001";
      when "--10" => gnt <= "0010";
      when "-100" => gnt <= "0100";
      when "1000" => gnt <= "1000";
      when others => gnt <= "0000";
    end case?;
  end process;
  process
    variable u : unsigned(3 downto 0);
    variable l : std_ulogic;
    type vals_t is array (natural range <>) of std_logic_vector(3 downto 0);
    constant stim : vals_t := ("0000", "0001", "0110", "1100", "1000", "1010", "1111", "0X00", "H000", "LLLH");
  begin
    for i in stim'range loop
      req <= stim(i);
      wait for 1 ns;
      report to_string(req) & " gnt=" & to_string(gnt) & " any=" & std_logic'image(any_req) & " all=" & std_logic'image(all_req) & " odd=" & std_logic'image(odd);
    end loop;
    u := "01X0";
    report "?< X " & std_ulogic'image(u ?< "0111") & " ?= " & std_ulogic'image(u ?= "0100") & " ?= dc " & std_ulogic'image(u ?= "01-0");
    u := "0101";
    report "?> " & std_ulogic'image(u ?> "0011") & " ?<= " & std_ulogic'image(u ?<= "0101") & " ?/= " & std_ulogic'image(u ?/= "0101");
    report "sv ?= " & std_ulogic'image(std_logic_vector'("1H0L") ?= "1100") & " ?/= " & std_ulogic'image(std_logic_vector'("1Z") ?/= "10");
    l := 'H';
    if l then report "?? H is true"; end if;
    l := 'L';
    if not l then report "not L is true"; end if;
    l := 'X';
    if l then report "X true?!"; else report "?? X is false"; end if;
    report "?? bit " & boolean'image(?? bit'('1')) & " ?? W " & boolean'image(?? std_ulogic'('W'));
    report "bool from cmp " & boolean'image(?? (u ?= "0101"));
    wait;
  end process;
end;
