-- A conditional assignment that also reads an implicit signal waits on the whole array whose element it
-- reads at an index that lies outside the array until the condition selects that element.
entity tb is end;
architecture a of tb is
  type mem_t is array (0 to 3) of bit;
  signal mem : mem_t := "1010";
  signal idx : integer := 7;
  signal s, q : bit;
begin
  q <= mem(idx) when idx <= 3 else s'delayed(1 ns);
  process begin
    wait for 1 ns;
    report "q=" & bit'image(q);
    idx <= 2;
    wait for 1 ns;
    report "q=" & bit'image(q);
    mem(2) <= '0';
    wait for 1 ns;
    report "q=" & bit'image(q);
    wait;
  end process;
end;
