library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type rec is record f : std_logic; g : std_logic_vector(1 downto 0); end record;
  type recs_t is array (0 to 2) of rec;
  signal recs : recs_t := (('1', "01"), ('0', "10"), ('H', "ZZ"));
  signal i : integer := -5;
  signal en : boolean := false;
  signal o : std_logic_vector(2 downto 0);
  signal sel : std_logic_vector(1 downto 0) := "00";
begin
  blk: block (en) begin
    with sel select o <= guarded
      recs(i).f & recs(i).g when "01",
      "ZZZ" when others;
  end block;
  process begin
    wait for 1 ns; i <= 1; sel <= "01";
    wait for 1 ns; en <= true;
    wait for 1 ns; report "o=" & to_string(o);
    recs(1).g <= "00";
    wait for 1 ns; report "o=" & to_string(o);
    i <= 2;
    wait for 1 ns; report "o=" & to_string(o);
    sel <= "11"; i <= 100;
    wait for 1 ns; report "o=" & to_string(o);
    wait;
  end process;
end;
