-- A loop that runs one step past the end of a memory: the write at index 4 fails at 4 ns.
entity tb is
end entity;

architecture sim of tb is
  type mem_t is array (0 to 3) of integer;
  signal mem : mem_t := (others => 0);
begin
  process
    variable addr : integer := 0;
  begin
    for i in 0 to 4 loop
      addr := i;
      mem(addr) <= i;
      wait for 1 ns;
    end loop;
    report "done";
    wait;
  end process;
end architecture;
