entity tb is
end entity tb;

architecture sim of tb is
  function bucket(value, buckets : integer) return integer is
  begin
    return value rem buckets;
  end function bucket;
begin
  process
    variable n : integer := 2;
  begin
    while true loop
      report "bucket " & integer'image(bucket(-7, n));
      n := n - 1;
    end loop;
    wait;
  end process;
end architecture sim;
