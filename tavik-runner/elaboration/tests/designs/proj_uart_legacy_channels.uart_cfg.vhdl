library oc_lib;

configuration uart_chan_rtl of uart_chan is
  for rtl
    for u_fifo : sync_fifo
      use entity oc_lib.sync_fifo(rtl);
    end for;
  end for;
end configuration uart_chan_rtl;

configuration uart_top_cfg of uart_top is
  for rtl
    for chan(0 to 1)
      for u_chan : uart_chan
        use configuration work.uart_chan_rtl;
      end for;
    end for;
    for chan(2)
      for u_chan : uart_chan
        use entity work.uart_chan(model);
      end for;
    end for;
  end for;
end configuration uart_top_cfg;
