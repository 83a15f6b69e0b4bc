entity printer is
  generic (n : integer; function to_str(x : integer) return string is <>);
end entity;
architecture a of printer is
begin
  process begin
    report "printer: " & to_str(n);
    wait;
  end process;
end architecture;
